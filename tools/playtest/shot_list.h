#pragma once

// Every picture that `playtest --shots` takes, in order.

#include <span>
#include <string_view>

namespace mt {

/// A panel of the main menu, by the button that opens it.
struct MenuShot {
    std::string_view name;
    std::string_view button;
    std::string_view tab{};
};

struct GameShot {
    std::string_view name;
    void (*setUp)();
    std::string_view button{};  ///< Clicked after the set-up.
};

std::span<const MenuShot> MenuShots();
std::span<const GameShot> GameShots();

/// Undoes what a set-up may have left running: the player is on foot, outdoors, alone and sober, on a dry night.
void ClearTheSet();

}  // namespace mt
