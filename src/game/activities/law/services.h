#pragma once

#include <string_view>

namespace mt {

/// The two desks at which money ends the player's troubles. Without a HUD neither opens.
class Services {
public:
    /// A stay heals him, ends the pursuit, sends the hired killers away and saves the game in the first slot.
    static void HotelTalk(std::string_view name);
    /// Shows his record, and takes the bounty or the fine.
    static void PoliceTalk();
};

}  // namespace mt
