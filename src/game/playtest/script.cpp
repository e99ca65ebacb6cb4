#include "game/playtest/script.h"

#include "engine/base/text.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/controls.h"
#include "game/core/state/game_state.h"

namespace mt::Script {

std::span<const Stretch> Stretches() {
    static constexpr Stretch InOrder[] = {
        // The compound
        LevelIsBuilt, WalkSprintAndJump, WalkIntoWall, PickUpAndDrink, MeetMirza, TryLockedDoor,
        // Fighting
        FightGuard, HackAndBurn, SpeedAndMind, ThrowFire, TurnInvisible, SwitchLamp,
        // The story
        FetchDocuments, SaveLoadAndDamageSlot, OpenCityGate, ArriveInCity, BringBatteries, GatherClues, HackAntennas,
        RescueLejla, GatherFuses, PowerLaboratoryDoor};
    return InOrder;
}

PlayerController& Player() {
    return *GameController::Player();
}

Hud& TheHud() {
    return *GameController::CurrentHud();
}

Powers& Recharged() {
    Powers& powers = *Player().powers;
    powers.energy = 100;
    powers.cooldown.clear();
    return powers;
}

void RestoreHealth() {
    GameState::Health = GameState::MaxHealth();
}

std::string ObjectiveInOneLine() {
    return Text::Replace(GameState::ObjectiveHud(), "\n", " | ");
}

Routine Defeat(std::string uid) {
    RestoreHealth();
    if (Enemy* enemy = Enemy::All.Find([&](const Enemy& candidate) { return candidate.uid == uid; }))
        enemy->TakeDamage(Overkill, Player().Position());
    co_await Frames(2);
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
