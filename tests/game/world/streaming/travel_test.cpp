/*
 * Plays a whole session and moves the player through the open world by car, fast travel and
 * teleport. Driving goes through the same key input as a real game, while fast travel is judged by
 * its return value, its message and where the player ends up. Since building takes place over
 * several frames, tests wait for a condition instead of assuming that something is already there.
 * Parked cars are followed by a number derived from their town and their place in it.
 */
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/input/input_feed.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/enemies/enemy.h"
#include "game/geometry/builder.h"
#include "game/world/generation/road_meshes.h"
#include "game/world/streaming/open_world.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/near.h"

namespace mt {
namespace {

class Travel : public testing::Test {
protected:
    Travel() {
        game.Play();
        game.Hud().Close();
    }

    // Key states live in the static InputFeed and outlast the session. A failed assertion leaves a
    // test in the middle of a drive, and keys still held would then steer the next one.
    ~Travel() override {
        for (const Key key : {Key::W, Key::A, Key::D}) InputFeed::KeyUp(key);
    }

    static OpenWorld& World() { return Found(OpenWorld::I.Get(), "the open world"); }

    Drivable& BoardCarAt(Vec3 position, float yaw) {
        // The ground must be solid before the car is placed, or it would fall through.
        World().Prewarm(position);
        const Builder builder(World().VehiclesRoot());
        Drivable& car = *Vehicles::Build(builder, position, yaw, "auto", VehicleType::Sedan).Get<Drivable>();
        car.Enter(game.Player());
        return car;
    }

    static void Hold(Key key, bool down) { down ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key); }

    /// One frame of driving towards the point by the keys alone.
    void Steer(const Drivable& car, Vec3 goal) {
        // Signed degrees from the car's heading to the goal, by the shorter way round.
        const float error = DeltaAngle(car.Owner().Yaw(), YawOf(goal - car.Position()));
        // Off course by 30 at speed 12, the car lets go of the throttle and turns; below 8 it
        // keeps accelerating, so it cannot come to rest in a bend. Within 1 degree neither
        // steering key is held, which stops it from swinging left and right.
        Hold(Key::W, std::abs(error) < 10 || car.Speed() < 8);
        Hold(Key::D, error > 1);
        Hold(Key::A, error < -1);
        game.Step();
    }

    GameSession game;
};

}  // namespace

TEST_F(Travel, ACarLeavesTheHubAndDrivesAKilometreUpTheNorthRoad) {
    // The first road that starts at node 0, followed from its first point outward.
    const Road& road = *std::ranges::find(World().Roads(), 0, &Road::a);
    const Drivable& car = BoardCarAt(road.pts[0] + Vec3(0, 0.1f, 10), 180);
    float steepest = 0;
    for (std::size_t point = 1; point <= 26; ++point) {
        const Vec3 goal = road.pts[point];
        // Rise over horizontal distance: climbing 12 along 100 gives 0.12. Descents are negative
        // and do not count.
        steepest = std::max(steepest, (goal.y - road.pts[point - 1].y) / FlatDistance(goal, road.pts[point - 1]));
        for (int frame = 0; FlatDistance(car.Position(), goal) > 10; ++frame) {
            const float speed = car.Speed();
            Steer(car, goal);
            ASSERT_LT(frame, 500) << "stuck before point " << point;
            // Compared with the frame before, so catching on a seam or an edge shows as a sudden
            // loss of speed, which coasting through a bend does not cause.
            ASSERT_GT(car.Speed(), speed - 1) << "snagged before point " << point;
            ASSERT_GT(car.Position().y, World().Height(car.Position().x, car.Position().z)) << "sank before " << point;
        }
    }
    EXPECT_GT(FlatDistance(car.Position(), road.pts[0]), 1000);
    EXPECT_GT(game.Player().cam->farPlane, 999) << "the view has opened";
    // Confirms that the route really contains a climb at about 12 percent, so the drive is a test
    // of hills too.
    EXPECT_NEAR(steepest, 0.12f, 0.005f);
}

TEST_F(Travel, FastTravelLandsOnTheGroundButNotFromACar) {
    Messages messages;
    for (const Town* town : {&World().Towns().front(), &World().Towns().back()}) {
        const Vec3 arrival = World().TownTravelPoint(*town);
        // The height passed in is far below the ground, so landing at the arrival point proves
        // that the height is taken from the world instead.
        ASSERT_TRUE(World().FastTravel(WithY(arrival, -50), town->name));
        EXPECT_EQ(messages.Take().back(), "Brzo putovanje: " + town->name);
        game.RunFor(1);
        EXPECT_TRUE(game.Player().cc->IsGrounded());
        EXPECT_TRUE(Near(game.Player().Position(), arrival, 0.3f));
    }

    BoardCarAt(game.Player().Position(), 0);
    EXPECT_FALSE(World().FastTravel({-3, 0.1f, 31}, "Stara Hala"));
    EXPECT_EQ(messages.Take().back(), "Izađi iz vozila za brzo putovanje.");
    // The refused trip led into the hub, so being outside it shows that the player was not moved.
    EXPECT_FALSE(OpenWorld::InHub(game.Player().Position()));
}

TEST_F(Travel, FastTravelIsRefusedDuringAChase) {
    Enemy& pursuer = Node::Create("progonitelj", game.Player().Position() + Vec3(2, 0, 0)).Add<Enemy>();
    // The damage is dealt from the player's position, which gives the enemy a reason to give
    // chase.
    pursuer.TakeDamage(1, game.Player().Position());
    Messages messages;
    EXPECT_FALSE(World().FastTravel({3000, 0, 3000}, "Divljina"));
    EXPECT_EQ(messages.Take(), Messages::Lines{"Ne možeš brzo putovati dok te progone!"});
    EXPECT_TRUE(OpenWorld::InHub(game.Player().Position()));
}

TEST_F(Travel, ARouteOutOfTheHubWalksToAnExitFirst) {
    const Vec3 from(-6, 0, -76);
    const Vec3 to = World().Towns().back().Center();
    const std::vector<Vec3> route = World().Route(from, to);
    // The same limit above which ThinRoute starts to drop points.
    ASSERT_LE(route.size(), 190);
    EXPECT_EQ(route.front(), from);
    EXPECT_EQ(route.back(), to);
    // A straight line to the exit would leave just the start and the exit here; more points mean
    // that the path follows the hub's walkable ground.
    EXPECT_GT(std::ranges::count_if(route, OpenWorld::InHub), 2);
}

TEST_F(Travel, ParkedCarsStandOnTheirRoadUnderTheirSharedNumber) {
    const auto carOnASlope = [](const Town& town) {
        return std::ranges::find_if(town.props, [&](const TownProp& prop) {
            // A car more than 0.2 off the town's base level shows that its height comes from the
            // sloping road and not from the town.
            return prop.type == PropType::ParkedCar && std::abs(prop.p.y - town.baseH) > 0.2f;
        });
    };
    const Town& town =
        *std::ranges::find_if(World().Towns(), [&](const Town& t) { return carOnASlope(t) != t.props.end(); });
    // The town was chosen for having such a car, so the search cannot come back empty.
    const TownProp& spot = *carOnASlope(town);
    World().FastTravel(town.Center(), town.name);
    const int identity = VehicleIdentity::TownCar(town.id, spot.index);
    // Town cars are built some frames after arrival, so the number is looked up until it is
    // registered.
    ASSERT_TRUE(game.RunUntil([&] { return Drivable::WithIndex(identity) != nullptr; }));
    EXPECT_TRUE(Near(Drivable::WithIndex(identity)->Position(), Above(spot.p, AsphaltLift), 0.05f));
}

TEST_F(Travel, ACarTakenFromItsTownIsTheOnlyOneOfItsNumberWhenTheTownIsBuiltAgain) {
    const Town& town = *std::ranges::find_if(World().Towns(), [](const Town& t) {
        return std::ranges::any_of(t.props, [](const TownProp& prop) { return prop.type == PropType::ParkedCar; });
    });
    const TownProp& spot = *std::ranges::find(town.props, PropType::ParkedCar, &TownProp::type);
    const int identity = VehicleIdentity::TownCar(town.id, spot.index);
    // The node with this name exists while the town's life is loaded, which makes it a signal for
    // both building and leaving.
    const auto lives = [&] { return Scene::Find("Zivot_" + town.name) != nullptr; };
    World().FastTravel(town.Center(), town.name);
    ASSERT_TRUE(game.RunUntil([&] { return Drivable::WithIndex(identity) != nullptr && lives(); }, 30));
    Drivable& car = *Drivable::WithIndex(identity);
    // Getting in marks the car as taken, and the frame in between lets the session act on it
    // before the player gets out again.
    car.Enter(game.Player());
    game.Step();
    car.Exit();

    World().FastTravel({0, 0, 0}, "Hala");
    // The town must be gone before the return, or nothing would be built again and the count would
    // prove nothing.
    ASSERT_TRUE(game.RunUntil([&] { return !lives(); }));
    World().FastTravel(town.Center(), town.name);
    ASSERT_TRUE(game.RunUntil(lives, 30));
    int built = 0;
    // Counts by number over the whole registry, so a copy standing anywhere in the world is found
    // as well.
    for (const Drivable& vehicle : Drivable::Registry) built += vehicle.index == identity;
    EXPECT_EQ(built, 1);
}

TEST_F(Travel, TheSeaTurnsThePlayerBackAndSaysSoOnce) {
    Messages messages;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Starts 50 beyond the limit of 11900, and a single frame has to bring the player back to
        // it.
        game.Player().Teleport({11950, -3, 500}, 0);
        game.Step();
        EXPECT_NEAR(game.Player().Position().x, 11900, 0.01f);
    }
    // Three crossings in quick succession give one message, not three.
    EXPECT_EQ(std::ranges::count(messages.Take(), "Dalje je samo otvoreno more. Vrati se na kopno."), 1);
}

TEST_F(Travel, TheSeaTurnsACarBackToo) {
    // One unit short of the limit and facing it, so the speed of 20 set next carries the car over
    // within a few frames.
    const Drivable& car = BoardCarAt({11899, 5, 500}, 90);
    car.rb->SetVelocity({20, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return car.rb->Velocity().x < 0; }, 0.5f));
    game.Step(5);
    // It comes back at roughly 6 of the 20 it went out with. Still having that speed five frames
    // later shows that it was not turned round again at the border.
    EXPECT_NEAR(car.rb->Velocity().x, -6, 1.5f) << "it rebounds once";
    EXPECT_LE(car.Position().x, 11900);
}

}  // namespace mt
