#pragma once

// The unattended playtest. Outside tooling adds a `PlaytestRunner` to the running game scene; it then plays the game
// through the other subsystems' own operations, records named checks, and writes them to a report. It changes the
// game, save slot 3 and the preferences as it goes, and restores nothing.
//
// The script is a list of stretches (script.h), each a short routine that leaves the game as the next one expects it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/stopwatch.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace mt {

class Pedestrian;

class PlaytestRunner final : public Component {
public:
    static std::filesystem::path ResultFile();
    /// For the tooling's own use; the game never reads it.
    static std::filesystem::path RequestFile();

    // For the server that the script hosts for a moment.
    int serverPort = 7791;
    std::string serverPassword = "kvrsa";
    /// Off screen nothing is drawn, and the frame rate says so.
    bool framesAreDrawn = true;

    /// Records a line, and gives `ok` back for the stretch that cannot go on without it.
    bool Check(std::string_view name, bool ok, std::string_view info = {});

    /// Of real time, measured by the clock on the wall, whatever clock the game runs on.
    std::string FramesPerSecond() const;
    /// When an influencer last began to film the player, in game time; empty for one who never has.
    std::optional<double> LastNoticed(const Pedestrian& who) const;
    bool IsFinished() const { return _finished; }
    int Failures() const { return _fail; }
    /// What went into the result file, once the script has finished; empty when it could not be written.
    const std::string& Report() const { return _report; }

private:
    void Start() override { Run(RunScript()); }
    void Update() override;
    Routine RunScript();
    void Finish();
    void MeasureFrame();
    void WatchInfluencers();

    struct Watched {
        Ref<Pedestrian> who;
        bool filming = false;
        std::optional<double> noticed;
    };

    std::vector<std::string> _lines;
    int _ok = 0;
    int _fail = 0;
    Stopwatch _sinceLastFrame;
    double _smoothDelta = 0;
    std::vector<Watched> _influencers;
    std::string _report;
    bool _finished = false;
};

}  // namespace mt
