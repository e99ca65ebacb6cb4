/*
 * Plays through the elementary actions in the start area and records each outcome with run.Check.
 * The routines are coroutines: they steer, teleport or interact, then wait a moment of game time
 * so that physics and input can act before the state is read. They share the one player and the
 * static game state, so what a routine leaves behind, such as position, health or items, carries
 * over to the next.
 */
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/settings/controls.h"
#include "game/core/state/game_state.h"
#include "game/places/hub/level01.h"
#include "game/places/hub/siren_event.h"
#include "game/playtest/script.h"

namespace mt::Script {

using Text::Fixed;

// Counts the nodes by visiting the whole tree under the level's owner. Nothing here waits, so the
// level must already be built when this runs.
Routine LevelIsBuilt(PlaytestRunner& run) {
    int nodes = 0;
    GameController::I->level->Owner().Visit([&](const Node&) { ++nodes; });
    run.Check("Nivo izgrađen (s proširenjem)", nodes > 1500, fmt::format("objekata: {}", nodes));
    const bool hasBoss = Enemy::All.Find([](const Enemy& enemy) { return enemy.boss; });
    run.Check("Novi neprijatelji u proširenju (lovci, teški, komandant)", Enemy::All.Count() > 11 && hasBoss,
              fmt::format("neprijatelja: {}", Enemy::All.Count()));
    run.Check("Sirena postoji", Scene::Find<SirenEvent>());
    run.Check("Navigacijska mreža postoji", Navigation::VertexCount() > 0);
    run.Check("Igrač stoji na tlu", Player().cc->IsGrounded(), "y=" + Fixed(Player().Position().y, 2));
    co_return;
}

Routine WalkSprintAndJump(PlaytestRunner& run) {
    Vec3 start = Player().Position();
    co_await Steer(Ahead, 1);
    // Serves as the yardstick for the sprint below, which lasts the same second in the same
    // direction.
    const float ran = Distance(start, Player().Position());
    run.Check("Kretanje pomjera lika", ran > 2, Fixed(ran, 1) + " m");

    start = Player().Position();
    Controls::TouchSprint = true;
    co_await Steer(Ahead, 1);
    // Released before measuring, because the flag is static and would keep later walks sprinting.
    Controls::TouchSprint = false;
    const float sprinted = Distance(start, Player().Position());
    run.Check("Sprint brži od trka i troši izdržljivost", sprinted > ran && Player().stamina < GameState::MaxStamina(),
              Fixed(sprinted, 1) + " m");
    co_await Seconds(0.5f);

    const float ground = Player().Position().y;
    Player().Jump();
    co_await Seconds(0.3f);
    run.Check("Skok podiže lika", Player().Position().y > ground + 0.4f);
    co_await Seconds(1);
    run.Check("Slijetanje", Player().cc->IsGrounded());
}

Routine WalkIntoWall(PlaytestRunner& run) {
    co_await Teleport({0, 0.1f, 36});
    Player().SetView(0);
    co_await Steer(Ahead, 1.2f);
    // The walking check asks for more than 2 m in a second, so 1.2 s with nothing in the way would
    // carry him from z = 36 to beyond 38.
    run.Check("Zid zaustavlja lika", Player().Position().z < 37.9f, "z=" + Fixed(Player().Position().z, 2));
    run.Check("Kamera se primiče uz zid", Player().CameraDistance() < 3.9f, Fixed(Player().CameraDistance(), 2));
}

Routine PickUpAndDrink(PlaytestRunner& run) {
    co_await Teleport({-9.5f, 0.1f, 27});
    InteractWith(FindByUid<Pickup>("v1"));
    co_await Frames(2);
    run.Check("Sakupljanje predmeta", GameState::Has("voda"));
    GameState::Damage(30);
    GameState::UseItem("voda");
    // Some healing is enough: with a maximum of 100, health must end above 70 and the bottle must
    // be gone.
    run.Check("Korištenje predmeta vraća zdravlje",
              !GameState::Has("voda") && GameState::Health > GameState::MaxHealth() - 30);
}

Routine TryLockedDoor(PlaytestRunner& run) {
    co_await Teleport({-15, 0.1f, -8.6f});
    Door* door = FindByUid<Door>("skladiste");
    InteractWith(door);
    // A door that was not found fails the check as well.
    run.Check("Zaključana vrata bez ključa", door && !door->IsOpen());
}

}  // namespace mt::Script
