#include "game/playtest/script.h"

#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/controls.h"

namespace mt::Script {

std::span<const Stretch> Stretches() {
    static constexpr Stretch InOrder[] = {
        LevelIsBuilt, WalkSprintAndJump, WalkIntoWall, PickUpAndDrink, TryLockedDoor, FightGuard,
        HackAndBurn,  SpeedAndMind,      ThrowFire,    TurnInvisible,  SwitchLamp,
    };
    return InOrder;
}

PlayerController& Player() {
    return *GameController::Player();
}

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

Routine Teleport(Vec3 position) {
    Player().Teleport(position, Player().Yaw());
    co_await Frames(3);
}

void InteractWith(Interactable* it) {
    Player().target = it;
    Player().Interact();
}

Routine Steer(Vec2 stick, float seconds) {
    Controls::TouchMove = stick;
    co_await Seconds(seconds);
    Controls::TouchMove = {};
}

}  // namespace mt::Script
