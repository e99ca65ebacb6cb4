/*
 * Moves the player between the world and a room far under it, through static state that other code
 * reads. `Enter` clears the old place, records the way back, then builds the room and passes its
 * spawn point to `MoveIn`. `Exit` teleports him back and then destroys the room through
 * `TearDown`, which `Reset` and `Lab::Enter` call too.
 */
#include "game/places/interiors/interior.h"

#include "engine/scene/node.h"
#include "game/activities/shops/owned_cars.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/room.h"
#include "game/places/lab/lab.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float DoorVolume = 0.6f;
constexpr float LandingHeight = 0.1f;

std::string Welcome(PlaceKind kind, const std::string& name) {
    if (kind == PlaceKind::Kuca) return "Ušao si u kuću.";
    return kind == PlaceKind::Stan ? "Ušao si u stan." : "Ušao si: " + name;
}

}  // namespace

void Interior::Enter(PlaceKind kind, std::string_view name, int seed, Vec3 outside, float outYaw,
                     PlayerController& player) {
    if (player.driving) return;
    // Must come before `MoveIn`, since it clears `Inside` and `Indoors`, which `MoveIn` sets
    // again.
    TearDown();
    Name = name;
    Kind = kind;
    ReturnPos = outside;
    ReturnYaw = outYaw;
    _root = Node::Create("Unutrasnjost_" + Name, Origin);
    MoveIn(player, Room::Build(*_root, kind, Name, seed), Welcome(kind, Name));
}

void Interior::Exit(PlayerController& player) {
    if (!Inside) return;
    if (OpenWorld::I && !OpenWorld::InHub(ReturnPos)) OpenWorld::I->Prewarm(ReturnPos);
    player.Teleport(Above(ReturnPos, LandingHeight), ReturnYaw);
    TearDown();
    Audio::Play("vrata", DoorVolume);
    // The arguments still hold after `TearDown`, which leaves the return point and `Kind` alone.
    OwnedCars::ParkPending(ReturnPos, ReturnYaw, Kind);
}

void Interior::Reset() {
    TearDown();
    OwnedCars::Reset();
}

void Interior::MoveIn(PlayerController& player, Vec3 spawn, const std::string& message) {
    Inside = Atmosphere::Indoors = true;
    player.Teleport(spawn, 0);
    GameState::Say(message);
    Audio::Play("vrata", DoorVolume);
}

void Interior::TearDown() {
    // Covers the laboratory as well, so a caller need not know which of the two places stands.
    Lab::Reset();
    DestroyAndClear(_root);
    Inside = Atmosphere::Indoors = false;
}

}  // namespace mt
