#pragma once

#include <span>
#include <string_view>

#include "engine/scene/scene.h"
#include "game/core/interaction/interactable.h"
#include "game/playtest/playtest_runner.h"

namespace mt {
class Hud;
class Powers;
}  // namespace mt

namespace mt::Script {

/// The stick, pushed fully forward.
inline constexpr Vec2 Ahead{0, 1};

inline constexpr float Overkill = 99999;

using Stretch = Routine (*)(PlaytestRunner& run);

/// The whole script, in order.
std::span<const Stretch> Stretches();

// What the stretches are written with

PlayerController& Player();
Hud& TheHud();
/// The player's powers, with full energy and no cooldown.
Powers& Recharged();
void RestoreHealth();
std::string ObjectiveInOneLine();

Routine Frames(int count);
/// Strikes down the enemy with that uid, from wherever the player stands.
Routine Defeat(std::string uid);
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

/// The components of that kind on active nodes that pass the test.
template <class Kind>
std::vector<Ref<Kind>> InScene(const std::function<bool(const Kind&)>& test = nullptr) {
    std::vector<Ref<Kind>> found;
    for (Kind* candidate : Scene::FindAll<Kind>()) {
        if (candidate->Owner().IsActiveInScene() && (!test || test(*candidate))) found.emplace_back(candidate);
    }
    return found;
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

// story.cpp
Routine MeetMirza(PlaytestRunner& run);
Routine FetchDocuments(PlaytestRunner& run);
Routine SaveLoadAndDamageSlot(PlaytestRunner& run);
Routine OpenCityGate(PlaytestRunner& run);
Routine ArriveInCity(PlaytestRunner& run);
Routine BringBatteries(PlaytestRunner& run);
Routine GatherClues(PlaytestRunner& run);
Routine HackAntennas(PlaytestRunner& run);
Routine RescueLejla(PlaytestRunner& run);
Routine GatherFuses(PlaytestRunner& run);
Routine PowerLaboratoryDoor(PlaytestRunner& run);

}  // namespace mt::Script
