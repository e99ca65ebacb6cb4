#pragma once

#include <optional>
#include <span>
#include <string>

namespace mt {

/// The options that the game's executable takes, each once declared. An argument that follows an option with a value is
/// that value, whatever it looks like.
class CommandLine {
public:
    /// Nothing when the game may start. Otherwise it has printed the options, and the game ends with this exit code: 0
    /// when they were asked for with `--help`, 1 after an argument that the game does not know.
    static std::optional<int> Refusal(std::span<const std::string> arguments);
};

}  // namespace mt
