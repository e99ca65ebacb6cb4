/*
 * Drives a car through a whole game session by simulated keys and checks the result from the car's
 * position and speed. Both tests go through TakeACar first, which hands back a car with the player
 * already at the wheel, so holding W afterwards acts on the car and not on a walking player.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/vehicles/drivable.h"
#include "game/world/streaming/open_world.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/solids.h"

namespace mt {
namespace {

/// Puts the hub's first sound car there, with the player beside it, and presses the key to get in.
Drivable& TakeACar(GameSession& game, Vec3 position, float yaw) {
    game.Play();
    Drivable& car = *Drivable::Registry.Find([](const Drivable& vehicle) { return !vehicle.broken; });
    car.Owner().SetPose(position, YawRotation(yaw));
    game.Player().Teleport(position - car.Owner().Right() * 1.6f, yaw + 90);
    InputFeed::Tap(Key::E);
    game.Step(3);
    EXPECT_EQ(game.Player().driving, &car);
    return car;
}

TEST(DrivingInTheWorld, ACarCrossesBothPavementsOfTheAvenueWithoutAJolt) {
    GameSession game;
    const Drivable& car = TakeACar(game, {-25, 0.05f, -124}, 90);
    InputFeed::KeyDown(Key::W);
    float highest = 0;
    float lastSpeed = 0;
    EXPECT_TRUE(game.RunUntil([&] {
        highest = std::max(highest, car.Position().y);
        // Checked inside the predicate, so a single slowdown on the way fails, even if the car
        // recovers before x reaches 25.
        EXPECT_GE(car.Speed(), lastSpeed);
        lastSpeed = car.Speed();
        return car.Position().x > 25;
    }));
    EXPECT_NEAR(highest, 0.16f, 0.01f);
    EXPECT_NEAR(game.Player().Yaw(), 90, 5) << "the view has swung round behind it";
}

TEST(DrivingInTheWorld, DeepWaterStopsACarAndSaysSoEveryFiveSeconds) {
    GameSession game;
    const Vec3 lakeBed{0, OpenWorld::SeaLevel - 4, 0};
    Drivable& car = TakeACar(game, {-25, 0.05f, -124}, 90);
    AddFloor(lakeBed, 40);
    car.Owner().SetPosition(lakeBed);
    car.rb->SetVelocity({20, 0, 0});
    Messages messages;
    InputFeed::KeyDown(Key::W);
    game.RunFor(7);
    EXPECT_LT(car.Position().x, 4);
    // Seven seconds leave room for one message at the start and one five seconds later; a third
    // would need ten.
    EXPECT_EQ(std::ranges::count(messages.Take(), "Auto je u vodi! Izađi (E) i plivaj do obale."), 2);
}

}  // namespace
}  // namespace mt
