/*
 * Checks the rooms behind the doors of the world: getting in and out, who and what is inside, and
 * how rooms get along with saving, fast travel and reloading. Tests either walk through a real
 * EnterDoor or call Interior::Enter directly with a made-up place whose way out is Yard. Both
 * routes end in the same static Interior state, which WalkOut is expected to clear while putting
 * the player back outside. Steps between actions give the transitions time to finish, so the
 * checks depend on them.
 */
#include "game/places/interiors/interior.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_type.h"
#include "game/core/interaction/usable.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/poi.h"
#include "game/places/lab/lab.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/streaming/open_world.h"
#include "support/find_by_uid.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

// The way out handed to Interior::Enter; tests that leave a room measure the player's position
// against it.
constexpr Vec3 Yard{0, 0, 6};

class Interiors : public testing::Test {
protected:
    Interiors() { game.Play(); }

    // Skips the door and enters a room directly. The name given here forms the node name looked up
    // below, and the yaw of 90 is the direction in which the player should face on coming out.
    Node& Enter(PlaceKind kind, int seed = 7) {
        Interior::Enter(kind, "Mjesto", seed, Yard, 90, game.Player());
        game.Step(2);
        return Found(Scene::Find("Unutrasnjost_Mjesto"), "the room");
    }

    void Use(std::string_view uid) { Found(FindByUid<Usable>(uid), uid).Interact(game.Player()); }

    /// Walks up to the door and uses whatever is on offer there.
    void GoThrough(const EnterDoor& door) {
        // Stands the player 1.3 in front of the door, slightly raised, and turns him by 180
        // degrees so that he looks at it. The steps before Interact let the game pick up what is
        // in front of him.
        game.Player().Teleport(Above(door.Position() + door.Owner().Forward() * 1.3f, 0.2f), door.Owner().Yaw() + 180);
        game.Step(10);
        game.Player().Interact();
        game.Step(30);
    }

    void WalkOut() {
        // Turns on the spot, so it counts on the player still standing where entering put him,
        // with the exit in reach at yaw 180.
        game.Player().Teleport(game.Player().Position(), 180);
        game.Step(2);
        game.Player().Interact();
        game.Step(30);
    }

    GameSession game;
    Messages messages;
};

TEST_F(Interiors, EveryDoorOfTheHubLeadsInAndBackOut) {
    std::set<PlaceKind> kinds;
    for (const Poi::Item& place : Poi::All()) {
        if (!OpenWorld::InHub(place.pos)) continue;
        SCOPED_TRACE(place.name);
        kinds.insert(place.kind);
        // Door and listed place must agree exactly in position, as no tolerance is allowed.
        const auto& door = *Interactable::Find<EnterDoor>([&](auto& any) { return any.Position() == place.pos; });
        // Refilled for each door so that harm suffered on the way does not add up over the loop.
        GameState::Health = GameState::MaxHealth();
        GoThrough(door);
        ASSERT_TRUE(Interior::Inside && Atmosphere::Indoors);
        EXPECT_EQ(Interior::Name, place.name);
        EXPECT_NEAR(game.Player().Position().y, Interior::Origin.y, 0.15f);
        EXPECT_FALSE(game.Player().Swimming());
        EXPECT_TRUE(Text::Contains(GameState::ObjectiveHud(), "Izađi iz zgrade"));

        WalkOut();
        ASSERT_FALSE(Interior::Inside || Atmosphere::Indoors);
        // Leaving must return him to the spot from which GoThrough sent him in.
        EXPECT_LT(Distance(game.Player().Position(), door.Position() + door.Owner().Forward() * 1.3f), 0.4f);
        EXPECT_FALSE(Scene::Find("Unutrasnjost_" + place.name));
    }
    // The set holds each kind once, so equal sizes mean that the hub offers as many different
    // kinds as there are markers.
    EXPECT_EQ(kinds.size(), Poi::Shown.size());
}

TEST_F(Interiors, ATownStaysBuiltAroundItsDoorAndIsListedOnce) {
    // Counted before the town is built, so that building it can be shown to add no second entry
    // for the same business.
    const size_t businesses = Poi::All().size();
    const Poi::Item dealer = Poi::Nearest(PlaceKind::AutoSalon, OpenWorld::I->Towns().front().Center()).value();
    OpenWorld::I->FastTravel(dealer.pos, dealer.name);
    Ref<EnterDoor> door;
    // The town is built over many frames; the cap makes a door that does not appear fail the test
    // instead of hanging it.
    for (int frame = 0; frame < 2000 && !door; ++frame) {
        game.Step();
        door = Interactable::Find<EnterDoor>([&](auto& any) { return Distance(any.Position(), dealer.pos) < 0.2f; });
    }
    ASSERT_TRUE(door);
    EXPECT_EQ(Poi::All().size(), businesses);

    GoThrough(*door);
    EXPECT_EQ(Interior::Name, dealer.name);
    // Checked again from inside the room: if the town were torn down around the absent player,
    // this reference would have become empty.
    ASSERT_TRUE(door);
    WalkOut();
    EXPECT_LT(Distance(game.Player().Position(), dealer.pos), 2);
}

TEST_F(Interiors, AGameSavedIndoorsResumesAtTheDoor) {
    Enter(PlaceKind::Kafana);
    game.Game().SaveToSlot(1);
    game.Game().LoadSlot(1);
    game.Step(30);
    EXPECT_FALSE(Interior::Inside || Atmosphere::Indoors);
    // Position and yaw are those given to Interior::Enter, so the save must hold the way out and
    // not the place in the room.
    EXPECT_LT(Distance(game.Player().Position(), Yard), 0.3f);
    EXPECT_NEAR(game.Player().Yaw(), 90, 0.1f);
}

TEST_F(Interiors, FastTravelLeavesARoomOrTheLaboratoryFirst) {
    const Town& town = OpenWorld::I->Towns().front();
    for (const bool lab : {false, true}) {
        // The cast gives both arms of the conditional the type void, as Enter returns a node.
        lab ? Lab::Enter(game.Player()) : void(Enter(PlaceKind::Hotel));
        ASSERT_TRUE(OpenWorld::I->FastTravel(OpenWorld::I->TownTravelPoint(town), town.name));
        game.Step(30);
        EXPECT_FALSE(Interior::Inside || Lab::Active || Atmosphere::Indoors) << lab;
        EXPECT_FALSE(Scene::Find("Unutrasnjost_Mjesto") || Scene::Find("Laboratorija7")) << lab;
        EXPECT_NEAR(game.Player().Position().y, town.baseH, 1) << lab;
    }
}

TEST_F(Interiors, TheSeedAloneDecidesWhoIsThere) {
    // Sums up the staff of a room as one string of titles and models, so two visits can be
    // compared at once.
    const auto staff = [&](PlaceKind kind, int seed) {
        std::string people;
        for (const Clerk* clerk : Enter(kind, seed).GetAllInChildren<Clerk>()) people += clerk->title + clerk->model;
        return people;
    };
    for (const PlaceKind kind : {PlaceKind::Stan, PlaceKind::Prodavnica, PlaceKind::Kafana}) {
        std::set<std::string> seen;
        // The last seed is the smallest int, spelt as a subtraction because 2147483648 does not
        // fit an int. It catches seed arithmetic that breaks on negative values.
        for (const int seed : {1, 2, 3, 7103, -2147483647 - 1}) {
            const std::string people = staff(kind, seed);
            EXPECT_EQ(staff(kind, seed), people);
            seen.insert(people);
        }
        // Five seeds must give at least three different casts, or the seed would hardly matter.
        EXPECT_GT(seen.size(), 2u);
    }
}

TEST_F(Interiors, AHomeGivesFoodAndCoffeeOnceButRestAlways) {
    for (int visit = 0; visit < 2; ++visit) {
        // The same seed on both visits makes it the same home, so the second visit finds the
        // fridge already used.
        Clerk* resident = Enter(PlaceKind::Kuca, 1).GetInChildren<Clerk>();
        ASSERT_TRUE(resident);
        resident->Interact(game.Player());
        Use("fr1");
        EXPECT_EQ(GameState::Count("kafa"), 1);
        EXPECT_EQ(GameState::Count("sendvic") + GameState::Count("burek"), 1);
        // Compares two truths: the fridge must report being empty on the second visit and must not
        // on the first.
        EXPECT_EQ(messages.Take().back() == "Frižider je prazan.", visit == 1);

        GameState::Health = game.Player().stamina = 5;
        Use("kr1");
        EXPECT_EQ(GameState::Health, GameState::MaxHealth());
        EXPECT_EQ(game.Player().stamina, GameState::MaxStamina());
    }
}

TEST_F(Interiors, StaffTurnToAVisitorButGuestsOnlyWhenSpokenTo) {
    for (Clerk* clerk : Enter(PlaceKind::Kladionica).GetAllInChildren<Clerk>()) {
        // A dot product above 0.98 allows about 11 degrees of error.
        const auto faces = [&] { return Dot(clerk->Owner().Forward(), -Axis::Forward) > 0.98f; };
        game.Player().Teleport(clerk->Position() - Axis::Forward * 2.5f, 0);
        game.Step(90);
        EXPECT_EQ(faces(), !clerk->chatting);
        if (clerk->chatting) clerk->Interact(game.Player());
        // No step runs after Interact, so a guest who is spoken to has to turn at once.
        EXPECT_TRUE(faces());
    }
}

TEST_F(Interiors, EveryCounterAndMachineOpensItsOwnWindow) {
    const struct {
        PlaceKind kind;
        std::string_view prompt, shown;
    } cases[] = {
        {PlaceKind::Stan, "Koristi računar", "RAČUNAR"},
        {PlaceKind::Prodavnica, "Kupi nešto", "Sanitetski paket"},
        {PlaceKind::Kafana, "Naruči", "Rakija"},
        {PlaceKind::Kladionica, "Uplati tiket", "Ulog"},
        {PlaceKind::Kladionica, "Igraj na aparatu (5 KM)", "APARAT"},
        {PlaceKind::AutoSalon, "Kupi auto", "Limuzina"},
        {PlaceKind::Autoskola, "Razgovaraj s instruktorom", "AUTOŠKOLA"},
        {PlaceKind::Autoskola, "Teorijski ispit na računaru", "TEORIJSKI ISPIT"},
    };
    // Set before a school is entered, so its prompts are those shown to an enrolled pupil.
    GameState::SetFlag(Autoskola::Enrolled);
    for (const auto& counter : cases) {
        Enter(counter.kind);
        Found(Interactable::All.Find([&](auto& any) { return any.Prompt() == counter.prompt; }), counter.prompt)
            .Interact(game.Player());
        game.Step();
        EXPECT_TRUE(IsShowing(counter.shown)) << counter.prompt;
        game.Hud().Close();
    }
}

TEST_F(Interiors, ABoughtCarWaitsAtTheDoorButNotAfterAReload) {
    for (const bool reload : {true, false}) {
        OwnedCars::QueueCar(VehicleType::Jeep);
        // The reload falls between buying the car and walking out, when the car is still only
        // queued.
        if (reload) game.Play();
        Enter(PlaceKind::AutoSalon);
        WalkOut();
        // The null check comes first, so having no car at all counts as no car at the door.
        EXPECT_EQ(OwnedCars::LastCar && Distance(OwnedCars::LastCar->Position(), Yard) < 8, !reload);
    }
}

TEST_F(Interiors, DisplayCarsAreSolidButCannotBeDriven) {
    Node& room = Enter(PlaceKind::AutoSalon);
    EXPECT_FALSE(room.GetInChildren<Drivable>());
    const std::vector<Node*> cars = room.FindChild("Vozila")->Children();
    EXPECT_EQ(cars.size(), 4u);
    // Probes one unit above each car's origin, where the body should be solid.
    for (const Node* car : cars) EXPECT_TRUE(Physics::OverlapsSphere(Above(car->Position(), 1), 0.2f));
}

}  // namespace
}  // namespace mt
