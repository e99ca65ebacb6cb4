/*
 * Turns the player's place, speed and car into the `PlayerSighting` that a mind is given in each
 * frame.
 */
#include "game/characters/animals/animal_mind.h"

#include "game/activities/vehicles/drivable.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"

namespace mt {
namespace {
constexpr float RunningSpeed = 4.5f;
constexpr float CrawlingSpeed = 3;
}  // namespace

PlayerSighting PlayerSighting::From(Vec3 observer) {
    const PlayerController* player = GameController::Player();
    if (!player) return {};
    const Drivable* car = player->driving.Get();
    // A fall is not running, since only level speed counts; a car reversing at -4 is speeding, as
    // 4 exceeds 3.
    return {.position = player->Position(),
            .distance = Distance(player->Position(), observer),
            .running = Length(Flat(player->velocity)) > RunningSpeed,
            .driving = car != nullptr,
            .speeding = car && std::abs(car->Speed()) > CrawlingSpeed};
}

}  // namespace mt
