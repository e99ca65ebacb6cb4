#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/state/game_state.h"

namespace mt {

/// Collects what the game says to the player.
class Messages {
public:
    using Lines = std::vector<std::string>;

    /// The lines said since the last call.
    Lines Take() { return std::exchange(_lines, {}); }
    /// Whether one of the lines not yet taken contains this.
    bool Heard(std::string_view part) const {
        return std::ranges::any_of(_lines, [part](const std::string& line) { return line.find(part) != line.npos; });
    }

private:
    Lines _lines;
    Subscription _listening = GameState::Notify.Subscribe([this](const std::string& line) { _lines.push_back(line); });
};

}  // namespace mt
