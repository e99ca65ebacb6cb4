/*
 * Follows bought cars from the dealer's door to the row where they stand after a saved game is
 * loaded. VisitDealer enters the salon, buys and leaves again, and CarsOfHisOwn then picks the
 * player's cars out of Drivable::Registry. Ownership is read from flags that carry the car's type
 * and a purchase number, and these have to survive the save slot.
 */
#include "game/activities/shops/owned_cars.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/places/interiors/interior.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/near.h"

namespace mt {
namespace {

constexpr Vec3 Doorstep{40, 0, -156};

std::vector<Ref<Drivable>> CarsOfHisOwn() {
    std::vector<Ref<Drivable>> cars;
    for (Drivable& car : Drivable::Registry)
        if (!VehicleIdentity::IsSomebodyElses(car.index)) cars.push_back(car);
    return cars;
}

void VisitDealer(PlayerController& player, std::initializer_list<int> typesBought) {
    Interior::Enter(PlaceKind::AutoSalon, "Salon", 1, Doorstep, 180, player);
    for (const int type : typesBought) OwnedCars::BuyCar(type, 10, "Auto");
    Interior::Exit(player);
}

TEST(OwnedCars, ABoughtCarWaitsAtTheDoorAndAfterLoadingInTheRow) {
    GameSession game;
    GameState::Flags.emplace(Autoskola::Licence);
    game.Play();
    Messages messages;

    VisitDealer(game.Player(), {VehicleType::Hatchback, VehicleType::Jeep});
    EXPECT_EQ(messages.Take().back(), "Tvoje novo auto je parkirano ispred salona. Uđi (E) i vozi!");
    // The flag ends in type and purchase number: the hatchback is 1_0, and the jeep bought after
    // it 2_1.
    EXPECT_TRUE(GameState::Flag("auto_vlasnik_1_0") && GameState::Flag("auto_vlasnik_2_1"));
    EXPECT_EQ(GameState::Money, 80);
    // Two cars were paid for, but just the last one bought stands outside until the game is
    // loaded.
    ASSERT_EQ(CarsOfHisOwn().size(), 1u);
    EXPECT_EQ(CarsOfHisOwn()[0]->index / 1000, 902);
    // Five units out from the doorstep, which faces -z at 180 degrees: -156 - 5 = -161.
    EXPECT_TRUE(Near(OwnedCars::LastCar->Position(), {40, 0.05f, -161}, 0.1f));
    EXPECT_TRUE(Near(OwnedCars::LastCar->Forward(), Axis::Left));

    VisitDealer(game.Player(), {});
    EXPECT_EQ(CarsOfHisOwn().size(), 1u);
    VisitDealer(game.Player(), {VehicleType::Van});
    // The jeep still holds the first place, so the van goes 5.5 further left: 40 - 5.5 = 34.5.
    EXPECT_TRUE(Near(OwnedCars::LastCar->Position(), {34.5f, 0.05f, -161}, 0.1f)) << "not on the jeep's roof";

    // A missing number, a type that is no number, a negative type and type 6 must each be passed
    // over when loading, without adding a car to the row.
    for (const char* nonsense : {"auto_vlasnik_0", "auto_vlasnik_x_3", "auto_vlasnik_-1_4", "auto_vlasnik_6_5"})
        GameState::Flags.insert(nonsense);
    game.Game().SaveToSlot(1);
    // Starting afresh before loading makes the slot the source of what is checked below.
    GameState::NewGame();
    game.Game().LoadSlot(1);
    game.Step(5);

    const std::vector<Ref<Drivable>> row = CarsOfHisOwn();
    ASSERT_EQ(row.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(row[n]->type, n + 1);
        // Places are 5.5 apart from x = -24, so the three cars stand at -24, -18.5 and -13.
        EXPECT_TRUE(Near(row[n]->Position(), {5.5f * n - 24, 0, -186}, 0.15f));
        EXPECT_TRUE(Near(row[n]->Owner().Forward(), Axis::Forward));
    }
}

}  // namespace
}  // namespace mt
