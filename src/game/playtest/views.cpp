#include "game/playtest/views.h"

#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt::Views {
namespace {

void Pogled(Vec3 position, float yaw, float pitch) {
    PlayerController* player = GameController::Player();
    if (!player) return;
    player->RotateCamera({0, player->Pitch() - pitch});
    player->Teleport(position, yaw);
    GameState::Health = GameState::MaxHealth();
}

}  // namespace

void PogledDvoriste() {
    Pogled({0, 0.1f, 6}, 0, -8);
}

void PogledGrad() {
    Pogled({-6, 0.1f, -76}, 180, -10);
}

void PogledAuto() {
    Pogled({1.5f, 0.1f, 4.5f}, 36, 6);
}

void PogledUlica() {
    Pogled({-1.5f, 0.1f, -58}, 180, -4);
}

}  // namespace mt::Views
