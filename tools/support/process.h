#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace mt {

/// Waits in real time for something that another process does; false if it has not happened after a long while.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double mostSeconds = 60);

/// A child process, killed when this goes or when its parent dies. It inherits the per-user folder.
class Process {
public:
    /// The program is looked up on the path. `environment` holds NAME=value to set, or a bare NAME to unset.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    ~Process();

    pid_t Id() const { return _id; }
    /// All that it has written so far, errors included.
    std::string Output() const;
    [[nodiscard]] bool AwaitOutput(std::string_view text) const;
    void Signal(int signal) const;
    /// The exit code; -1 if a signal ended it or it does not end.
    int Wait(double mostSeconds = 60);

private:
    TemporaryFolder _folder;
    pid_t _id;
    bool _ended = false;
};

/// The path of one of our executables.
inline std::string Built(std::string_view name) {
    return Paths::Program() / name;
}

}  // namespace mt
