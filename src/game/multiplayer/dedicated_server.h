#pragma once

#include "engine/scene/component.h"

namespace mt {

/// The program as a host with no player: it stays in the menu scene, builds nothing, and tells the log how it is
/// doing. Started by `-server [-port N] [-max N] [-name TEXT] [-password TEXT]`.
class DedicatedServer : public Component {
public:
    static inline bool Running = false;

    static bool IsRequested();
    /// True when the command line asks for a server, also when it could not start: the application then quits with
    /// exit code 1.
    static bool TryStartFromCommandLine();

private:
    void Start() override;
    Routine ReportStatus();
};

}  // namespace mt
