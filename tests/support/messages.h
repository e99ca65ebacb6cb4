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

private:
    Lines _lines;
    Subscription _listening = GameState::Notify.Subscribe([this](const std::string& line) { _lines.push_back(line); });
};

}  // namespace mt
