#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/files.h"

namespace mt {

/// The game on the test bench: off screen, on the stepped clock, in a per-user folder of its own, and past the age
/// gate. It draws only when a picture is asked for.
class Rig {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    /// The seed stands in for the tick count, so that a run can be repeated.
    explicit Rig(int seed, Output output = Output::OffScreen, Int2 size = {1280, 720});

    Application& App() { return _application; }

    /// Both return once the scene has run its first frame.
    void OpenMenu();
    void NewGame();
    /// Runs the frame that ends with a requested load, and the new scene's first.
    void FinishLoad();

    void Step() { _application.Step(); }
    void RunFor(float seconds);
    /// False if the condition still does not hold after that long.
    bool RunUntil(const std::function<bool()>& condition, float mostSeconds);

private:
    void Load(std::string_view scene);

    TemporaryFolder _home;
    Application _application;
};

// The tool's three jobs. Each returns the exit code.

/// With no password, the script's server has the harness's own.
int PlayScript(int seed, const std::optional<std::string>& serverPassword);
/// No names means all.
int TakeShots(int seed, Int2 size, const std::filesystem::path& folder, const std::vector<std::string>& names);
/// All of them, each in a process of its own.
int RunBenchmarks(int seed);
int RunBenchmark(int seed, std::string_view name);

}  // namespace mt
