#pragma once

#include <string>

namespace mt {

class PlayerController;

/// The guard agency. The player has at most one contract, for some `HiredGuard`s and some minutes of game time. It is
/// not saved, and ends with the scene.
class Security {
public:
    static int Count();
    /// The contract in one line; empty without guards.
    static std::string Status();

    /// The agency's window.
    static void Talk();
    /// Replaces the guards that he has. False, and nothing changes, when he cannot pay.
    static bool Hire(PlayerController& player, int guards, float minutes, int price);
    static void DismissAll();
    /// Ends the contract when it runs out, and keeps the guards waiting outside while the player is indoors.
    static void Tick();
};

}  // namespace mt
