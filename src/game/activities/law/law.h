#pragma once

// How much the player is wanted. Crimes raise the heat and time lowers it; the stars follow from the heat. Every new
// star also adds to the bounty, which only money or dead hunters bring down, and which is all that a save remembers.
// `LawRunner` turns this state into officers, police cars and hired killers.

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace mt {

class Enemy;
class PlayerController;

class Law {
public:
    static inline float Heat = 0;
    static inline float Drunk = 0;      ///< Seconds left. Neither saved nor reset by a load.
    static inline bool Enabled = true;  ///< Otherwise reports are ignored.
    static inline Event<int> StarsChanged;

    /// 0 to 5.
    static int Stars();
    /// In KM.
    static int Bounty();
    static void SetBounty(int bounty);
    static bool InSettlement(Vec3 position);

    /// In the countryside, with no officer near, most crimes go unseen.
    static void Report(std::string_view what, float heat, Vec3 position);
    /// Raises the heat to that many stars, if it is lower.
    static void Escalate(int minStars);
    /// Ends the pursuit. The bounty stays.
    static void Clear(std::string_view message = "");
    /// Forgets the pursuit without telling anyone.
    static void Reset();
    static void Tick(float dt, bool seenByPolice, bool hidden);

    /// An officer's blow has landed. Three in quick succession are an arrest.
    static void OfficerHit(const Enemy& officer);
    static void Arrest(PlayerController& player);
    static void HunterKilled(const Enemy& hunter);
};

}  // namespace mt
