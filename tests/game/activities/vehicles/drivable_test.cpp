/*
 * Runs a parked car, its driver and the physics together, stepping a TestApp and feeding it key
 * presses. Each test starts beside the same sedan; some get in with the E key, others call Enter
 * directly when the way in doesn't matter. The checks cover who has control, where the driver ends
 * up, how speed answers to pedals and ground, and what collisions cost. Speeds and positions carry
 * tolerances, since they come out of simulated steps.
 */
#include "game/activities/vehicles/drivable.h"

#include <gtest/gtest.h>

#include "engine/graphics/light.h"
#include "engine/input/input_feed.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/boot.h"
#include "game/geometry/builder.h"
#include "support/messages.h"
#include "support/near.h"
#include "support/solids.h"
#include "support/test_app.h"

namespace mt {
namespace {

/// The player stands at the left of a sedan that faces +z, and looks at it.
class Driving : public testing::Test {
protected:
    Driving() {
        Boot::EnsureInit();
        AddFloor({}, 800);
        car = Park({}, "auto", VehicleType::Sedan);
        player = PlayerController::Spawn({-1.8f, 0, 0}, 90);
        app.Step(2);
    }

    Drivable& Park(Vec3 position, std::string_view material, int type) {
        return *Vehicles::Build(builder, position, 0, material, type).Get<Drivable>();
    }

    void PressUse() {
        InputFeed::Tap(Key::E);
        // Several steps follow the one tap, so a press read twice would put the driver straight
        // back out and show up in the tests.
        app.Step(5);
    }

    void Hold(std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys) InputFeed::KeyDown(key);
        app.RunFor(seconds);
        for (const Key key : keys) InputFeed::KeyUp(key);
    }

    // Both must hold: a parked car has a kinematic body and blocks the way for navigation.
    bool IsParked() const { return car->rb->IsKinematic() && car->Owner().Get<NavObstacle>()->IsEnabled(); }

    // Declared first, so that it exists before the level node is created and is destroyed last.
    TestApp app;
    Builder builder{Node::Create("level")};
    Ref<Drivable> car;
    Ref<PlayerController> player;
};

TEST_F(Driving, OnePressGetsInAndOneGetsOutAndTheCarRollsToRest) {
    Messages messages;
    PressUse();
    ASSERT_EQ(player->driving, car);
    EXPECT_FALSE(player->cc->IsEnabled() || player->Anim->model->IsActive() || IsParked());
    EXPECT_EQ(messages.Take().at(0), "Vožnja: W/S gas i kočnica · A/D volan · SPACE ručna · E izlaz");

    Hold({Key::W}, 1);
    EXPECT_TRUE(Near(player->Position(), Above(car->Position(), 0.25f)));
    PressUse();
    EXPECT_FALSE(player->driving);
    EXPECT_TRUE(player->cc->IsEnabled() && player->Anim->model->IsActive());
    EXPECT_NEAR(player->Position().x, -1.61f, 0.01f);
    // The car was left while moving; it rolls on without a driver and parks by itself within the
    // next four seconds.
    EXPECT_GT(car->Speed(), 5);
    ASSERT_TRUE(app.RunUntil([&] { return IsParked(); }, 4));
    EXPECT_NEAR(car->Position().y, 0, 0.005f);
}

TEST_F(Driving, TheDriverLeavesOnTheFreeSideOrByTheRoof) {
    car->Enter(*player);
    // Covers x from -1.75 to -1.25, and so the usual way out at -1.61; the driver has to use the
    // other side.
    AddBlock({-1.5f, 1, 0}, {0.5f, 2, 8});
    car->Exit();
    EXPECT_TRUE(Near(player->Position(), {1.61f, 0.1f, 0}));

    car->Enter(*player);
    // The first block still stands, so now both sides are shut and the roof is left.
    AddBlock({1.5f, 1, 0}, {0.5f, 2, 8});
    car->Exit();
    app.RunFor(1);
    EXPECT_TRUE(Near(player->Position(), {0, 1.6f, 0}, 0.01f));
}

TEST_F(Driving, PedalsAndSteeringAnswerUnlessAWindowIsOpen) {
    PressUse();
    Hold({Key::W}, 6);
    EXPECT_NEAR(car->Speed(), 30, 0.2f);
    Hold({Key::S}, 1);
    // Braking takes off about 18 a second: 30 - 18 = 12.
    EXPECT_NEAR(car->Speed(), 12, 0.5f);
    Hold({Key::S}, 4);
    // The same pedal stops the car in well under a second and then drives it backwards.
    EXPECT_NEAR(car->Speed(), -10.5f, 0.2f);
    Hold({Key::W}, 1.5f);
    Hold({Key::W, Key::D}, 1);
    EXPECT_NEAR(car->Owner().Yaw(), 55, 10);
    EXPECT_GT(car->gear.wheelSteer[0]->Yaw(), car->Owner().Yaw() + 15);

    player->menuOpen = true;
    const float speed = car->Speed();
    Hold({Key::W, Key::E}, 2);
    // An open window cuts off the pedals, and the car coasts down by half its speed per second,
    // continuously: after 2 seconds exp(-1), about 37%, is left. E is ignored too, so the driver
    // stays in.
    EXPECT_NEAR(car->Speed(), speed * std::exp(-1.0f), 0.5f);
    EXPECT_TRUE(player->driving);
}

TEST_F(Driving, KerbsAndNewGroundCostNeitherSpeedNorHealth) {
    for (const float z : {150.0f, 170.0f}) AddBlock({0, 0.08f, z}, {20, 0.16f, 8});
    // Rises 0.12 per unit from 12 units in, which is z = 202 in the world.
    AddTerrain({-8, 0.22f, 190}, {4, 40}, [](float, float z) { return std::max(0.0f, z - 12) * 0.12f; });
    PressUse();
    InputFeed::KeyDown(Key::W);
    ASSERT_TRUE(app.RunUntil([&] { return car->Position().z > 140; }));
    ASSERT_TRUE(app.RunUntil([&] {
        // Checked each time the condition is tried, so a short loss of speed on a kerb or at the
        // terrain's edge is caught as well.
        EXPECT_GT(car->Speed(), 29);
        return car->Position().z > 300;
    }));
    EXPECT_EQ(GameState::Health, GameState::MaxHealth());
    for (const Ref<Node>& wheel : car->gear.wheelSpin) {
        // The road's height under this wheel: at z = 302 it is 0.22 + 100 * 0.12 = 12.22, and the
        // hub sits one radius above.
        const float road = 0.22f + (wheel->Position().z - 202) * 0.12f;
        EXPECT_NEAR(wheel->Position().y, road + car->gear.wheelR, 0.03f);
    }
}

TEST_F(Driving, ABusPullsAwayOnTheSteepestRoad) {
    AddTerrain({20, 0, 0}, {4, 40}, [](float, float z) { return z * 0.12f; });
    // The slope is 20 * 0.12 = 2.4 high here, so the bus starts a little above it.
    Drivable& bus = Park({28, 3.1f, 20}, "auto", VehicleType::Bus);
    bus.Enter(*player);
    Hold({Key::W}, 3);
    EXPECT_GT(bus.Speed(), 7);
}

TEST_F(Driving, AWallHurtsByTheSpeedAndADeadDriverFallsOut) {
    PressUse();
    InputFeed::KeyDown(Key::W);
    // The expected damage fits 2 for each unit of speed above 16: 20 costs 8, 29 costs 26, and 14
    // nothing.
    for (const auto& [speed, damage] : {std::pair{14.0f, 0.0f}, {20.0f, 8.0f}, {29.0f, 26.0f}}) {
        ASSERT_TRUE(app.RunUntil([&, speed = speed] { return car->Speed() > speed - 0.4f; }));
        Node& wall = AddBlock(car->Position() + Vec3{0, 1, 3.5f}, {10, 2, 0.05f}).Owner();
        // The last crash would cost 26, so 20 health makes it deadly, and the loss is then capped
        // at 20.
        GameState::Health = damage < 20 ? 100 : 20;
        const float before = GameState::Health;
        app.RunFor(0.5f);
        EXPECT_NEAR(before - GameState::Health, std::min(before, damage), 1) << speed;
        // The wall is just 0.05 thick, so this also catches a car that passes through it within a
        // step.
        EXPECT_LT(car->Position().z, wall.Position().z - 2.2f);
        wall.Destroy();
    }
    EXPECT_TRUE(player->dead);
    EXPECT_FALSE(player->driving);
}

TEST_F(Driving, GettingInPutsOutTheLampHoweverLatelyItWasLit) {
    InputFeed::Tap(Key::F);
    // One step lights the lamp, and getting in follows at once, before it has been on for long.
    app.Step();
    ASSERT_TRUE(Powers::LampOn());
    PressUse();
    ASSERT_EQ(player->driving, car);
    EXPECT_FALSE(Powers::LampOn());
    EXPECT_FALSE(player->Owner().GetInChildren<Light>() && player->Owner().GetInChildren<Light>()->IsEnabled());
}

TEST_F(Driving, RammingHurtsAnEnemyByTheSpeedAndSparesTheDriver) {
    PressUse();
    InputFeed::KeyDown(Key::W);
    ASSERT_TRUE(app.RunUntil([&] { return car->Speed() > 18; }));
    Enemy& enemy = Node::Create("enemy", car->Position() + Vec3{0, 0, 4}).Add<Enemy>().Configure("Komandant");
    app.RunFor(0.5f);
    // About 9 damage per unit of speed, with some 19 reached at the impact; a second hit in the
    // same ramming would go far over the tolerance.
    EXPECT_NEAR(enemy.maxHp - enemy.hp, 9 * 19, 15);
    EXPECT_EQ(GameState::Health, 100);
}

TEST_F(Driving, AWreckRefusesAndAVanishingCarSetsItsDriverDown) {
    Drivable& wreck = Park({20, 0, 0}, "rdja", VehicleType::Bus);
    EXPECT_EQ(wreck.Prompt(), "Autobus je pokvaren");
    wreck.Interact(*player);
    EXPECT_FALSE(player->driving);

    PressUse();
    car->Owner().Destroy();
    app.Step();
    EXPECT_TRUE(player->cc->IsEnabled());
    // Indices are not handed on: the destroyed car's 0 finds nothing and the wreck keeps 1.
    EXPECT_EQ(Drivable::WithIndex(0), nullptr);
    EXPECT_EQ(Drivable::WithIndex(1), &wreck);
}

TEST_F(Driving, ARemotePoseIsFollowedUnlessTheCarIsDrivenHere) {
    car->ApplyRemote({0, 0, 2}, 10);
    app.Step();
    // The car glides to the reported place instead of jumping: the first step covers 0.5 of the 2
    // units.
    EXPECT_TRUE(Near(car->rb->SteppedPosition(), {0, 0, 0.5f}));
    app.RunFor(2);
    EXPECT_TRUE(Near(car->Position(), {0, 0, 2}));
    EXPECT_NEAR(car->Owner().Yaw(), 10, 0.05f);

    car->Enter(*player);
    // A pose that arrives while the car is driven here is dropped, not kept for later, so the car
    // stays put after the driver gets out.
    car->ApplyRemote({50, 0, 0}, 0);
    car->Exit();
    app.RunFor(1);
    EXPECT_TRUE(Near(car->Position(), {0, 0, 2}));
}

}  // namespace
}  // namespace mt
