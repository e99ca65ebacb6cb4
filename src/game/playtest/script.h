#pragma once

#include <span>
#include <string_view>

#include "engine/scene/scene.h"
#include "game/core/interaction/interactable.h"
#include "game/playtest/playtest_runner.h"

namespace mt {
class Button;
class Hud;
class Powers;
enum class PlaceKind;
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
/// Sends every enemy back to his patrol, stunned, so that nobody stands in the way of fast travel.
void CalmEnemies();
/// The pedestrians and animals that near stand still for that long, unless something frightens them.
void HoldTheCrowd(Vec3 around, float range, float seconds);
/// Whether anyone alive stands in the way of a body of that radius, within that far.
bool SomeoneInTheWay(Vec3 from, Vec3 direction, float length, float radius);
std::string ObjectiveInOneLine();
/// Sets a waypoint there for a moment, and tells how many points the route to it has.
size_t RoutePointsTo(Vec3 waypoint);
float DistanceTo(const Component& other);
/// Just above the ground.
Vec3 InFrontOf(const Component& other, float distance);
bool IsIndoors(const Component& other);
std::string_view NameOf(PlaceKind kind);

Routine Frames(int count);
/// Waits for the condition, but no longer than that much real time.
Routine Poll(std::function<bool()> condition, float mostSeconds);
Routine TravelHome();
/// Strikes down the enemy with that uid, from wherever the player stands.
Routine Defeat(std::string uid);
/// Leaves the view as it is, and gives the world three frames to notice.
Routine Teleport(Vec3 position);
/// With no test of range or facing. Does nothing for null.
void InteractWith(Interactable* it);
/// Holds the touch stick so for some game time.
Routine Steer(Vec2 stick, float seconds);

/// The button on show on which the text lies, or else the first one beside it, as in a row with a price. Null for
/// none.
Button* ButtonBy(std::string_view text);
/// With the mouse, as a player clicks. It is handled by the time the routine ends. Does nothing for null.
Routine Click(Button* button);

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

// population.cpp
Routine CarsAndSigns(PlaytestRunner& run);
Routine PetCatAndStartlePigeon(PlaytestRunner& run);
Routine YoungAnimalsAndModels(PlaytestRunner& run);
Routine WatchDancer(PlaytestRunner& run);
Routine MeetBlogger(PlaytestRunner& run);
Routine ApproachStar(PlaytestRunner& run);
Routine WatchWalkers(PlaytestRunner& run);
Routine FacadesAndHorns(PlaytestRunner& run);

// driving.cpp
Routine DriveCar(PlaytestRunner& run);
Routine VisitDrivingSchool(PlaytestRunner& run);
Routine PassDrivingExam(PlaytestRunner& run);

// hosting.cpp
Routine HostAndQueryServer(PlaytestRunner& run);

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

// laboratory.cpp
Routine PlayLaboratory(PlaytestRunner& run);

// law_and_order.cpp
Routine GetArrested(PlaytestRunner& run);
Routine GetHunted(PlaytestRunner& run);
Routine HireGuards(PlaytestRunner& run);
Routine VisitServices(PlaytestRunner& run);

// guidance.cpp
Routine PlacesOnMap(PlaytestRunner& run);
Routine AskCoachAtGate(PlaytestRunner& run);
Routine OpenInventoryAndMap(PlaytestRunner& run);

// far_city.cpp
Routine VisitFarCity(PlaytestRunner& run);

// trade.cpp
Routine ShopAtMarket(PlaytestRunner& run);
Routine DeliverParcel(PlaytestRunner& run);

}  // namespace mt::Script
