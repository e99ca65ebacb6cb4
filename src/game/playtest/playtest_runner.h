#pragma once

// The unattended playtest. Outside tooling adds a `PlaytestRunner` to the running game scene; it then plays the game
// through the other subsystems' own operations, records named checks, and writes them to a report. It changes the
// game, save slot 3 and the preferences as it goes, and restores nothing.
//
// The script is a list of stretches (script.h), each a short routine that leaves the game as the next one expects it.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mt {

class PlaytestRunner final : public Component {
public:
    static std::filesystem::path ResultFile();
    /// For the tooling's own use; the game never reads it.
    static std::filesystem::path RequestFile();

    // For the server that the script hosts for a moment.
    int serverPort = 7791;
    std::string serverPassword = "kvrsa";

    /// Records a line, and gives `ok` back for the stretch that cannot go on without it.
    bool Check(std::string_view name, bool ok, std::string_view info = {});

    std::string FramesPerSecond() const;
    bool IsFinished() const { return _finished; }
    int Failures() const { return _fail; }

private:
    void Start() override { Run(RunScript()); }
    void Update() override;
    Routine RunScript();
    void Finish();

    std::vector<std::string> _lines;
    int _ok = 0;
    int _fail = 0;
    float _smoothDelta = 0;
    bool _finished = false;
};

}  // namespace mt
