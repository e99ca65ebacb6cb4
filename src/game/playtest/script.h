#pragma once

#include <span>
#include <string_view>

#include "game/core/interaction/interactable.h"
#include "game/playtest/playtest_runner.h"

namespace mt::Script {

/// The stick, pushed fully forward.
inline constexpr Vec2 Ahead{0, 1};

using Stretch = Routine (*)(PlaytestRunner& run);

/// The whole script, in order.
std::span<const Stretch> Stretches();

// What the stretches are written with

PlayerController& Player();
Routine Frames(int count);
/// Leaves the view as it is, and gives the world three frames to notice.
Routine Teleport(Vec3 position);
/// With no test of range or facing. Does nothing for null.
void InteractWith(Interactable* it);
/// Holds the touch stick so for some game time.
Routine Steer(Vec2 stick, float seconds);

/// The enabled pickup, door or use-point with that uid, or null.
template <class Kind>
Kind* FindByUid(std::string_view uid) {
    return Interactable::Find<Kind>([uid](const Kind& candidate) { return candidate.uid == uid; });
}

// basics.cpp
Routine LevelIsBuilt(PlaytestRunner& run);
Routine WalkSprintAndJump(PlaytestRunner& run);
Routine WalkIntoWall(PlaytestRunner& run);
Routine PickUpAndDrink(PlaytestRunner& run);
Routine TryLockedDoor(PlaytestRunner& run);

// combat.cpp
Routine FightGuard(PlaytestRunner& run);
Routine HackAndBurn(PlaytestRunner& run);
Routine SpeedAndMind(PlaytestRunner& run);
Routine ThrowFire(PlaytestRunner& run);
Routine TurnInvisible(PlaytestRunner& run);
Routine SwitchLamp(PlaytestRunner& run);

}  // namespace mt::Script
