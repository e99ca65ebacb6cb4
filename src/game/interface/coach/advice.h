#pragma once

// What the coach has to say, in rich text. `key` is the interaction key as it is shown: "[E]".

#include <optional>
#include <string>
#include <string_view>

#include "game/interface/map/map_data.h"

namespace mt {

class Interactable;
class PlayerController;

struct Explanation {
    std::string what{};
    std::string how{};
};

struct Advice {
    Explanation near{};
    std::string goal{};
    std::string plan{};  ///< May be empty, as may the tip.
    std::string tip{};
};

/// A thing that lies `distance` from the player.
Explanation Describe(const Interactable& thing, std::string_view key, float distance);
Explanation DescribeNothing();

/// The goal, how far it is, and the objective line's hint.
std::string DescribeGoal(const std::optional<MapData::Goal>& goal, Vec3 from);
/// The leading quest's objectives, with directions for the current one.
std::string DescribePlan(Vec3 from);
/// The most urgent thing to know about the player's condition or surroundings.
std::string ChooseTip(const PlayerController& player, std::string_view key);

}  // namespace mt
