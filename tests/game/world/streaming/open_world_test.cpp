/*
 * Runs the streamed world in a scene without a player and looks at what is loaded, solid and
 * walkable around a chosen point. The tests move that point and let the world settle, which means
 * repeated streaming and stepping until background work has finished. Loading and solidity are
 * checked separately, because chunks are visible well beyond the area that has colliders. Physics
 * rays and navigation queries serve as the evidence.
 */
#include "game/world/streaming/open_world.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/tasks.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/core/state/game_state.h"
#include "game/geometry/surface.h"
#include "game/world/streaming/chunk.h"
#include "game/world/streaming/map_images.h"
#include "support/on_a_phone.h"
#include "support/test_app.h"

namespace mt {
namespace {

class StreamedWorld : public testing::Test {
protected:
    /// Streams until the workers have nothing left to do and the towns have had time to wake.
    void SettleAt(Vec3 center) {
        // Any frame that leaves work behind restarts the count, so the loop ends after about sixty
        // quiet frames in a row. Waiting for the workers at once lets the next frame take up their
        // results.
        for (int quietFrames = 0; quietFrames < 60; ++quietFrames) {
            world.StreamAround(center);
            app.Step();
            if (Tasks::Busy()) quietFrames = 0;
            while (Tasks::Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::size_t ChunkCount() const { return world.Owner().GetAllInChildren<Chunk>().size(); }

    // Searches from 3 above the point to 3 below it and returns the topmost collider in that span,
    // or nothing.
    static std::optional<Hit> Below(Vec3 point) { return Physics::RayCast(Above(point, 3), Axis::Down, 6); }
    static std::string SurfaceOf(const Hit& hit) { return hit.collider->Owner().Get<Surface>()->kind; }

    // Declared before the world, which is created in the app's scene, and therefore destroyed
    // after it.
    TestApp app;
    OpenWorld& world = OpenWorld::Create(Node::Create("nivo"));
};

// The phone base comes first so that it is already in force when the inherited app and world are
// constructed.
class StreamedWorldOnAPhone : private OnAPhone, public StreamedWorld {};

}  // namespace

TEST_F(StreamedWorldOnAPhone, KeepsToTheSmallerBudget) {
    SettleAt({3000, 0, 3000});
    // Two cells in each direction instead of the three that give 7 by 7 below.
    EXPECT_EQ(ChunkCount(), 5 * 5);
    EXPECT_LE(world.TreesLoaded(), 5 * 5 * 320);
    ASSERT_TRUE(world.Maps().WorldTexture());
    EXPECT_EQ(world.Maps().WorldTexture()->Width(), 512);
}

TEST_F(StreamedWorld, ChunksFollowThePlayerAndOnlyTheNearestAreSolid) {
    const Vec3 country(3000, 0, 3000);
    SettleAt(country);
    EXPECT_EQ(ChunkCount(), 7 * 7);
    EXPECT_TRUE(world.IsReady(country + Vec3(Cell::Size, 0, -Cell::Size)));
    // The chunk two cells away is loaded and visible but not solid yet.
    EXPECT_FALSE(world.IsReady(country + Vec3(2 * Cell::Size, 0, 0)));
    EXPECT_GT(world.TreesLoaded(), 500);

    SettleAt(country + Vec3(Cell::Size, 0, 0));
    // Seven columns around the new centre plus the one just left make eight.
    EXPECT_EQ(ChunkCount(), 8 * 7) << "the column left behind is kept for a while";
    EXPECT_FALSE(world.IsReady(country - Vec3(Cell::Size, 0, 0)));

    // No frame is stepped between this call and the check, so the ground under the new place must
    // be finished before the call returns.
    world.StreamAround({});
    EXPECT_TRUE(world.IsReady({})) << "a jump is caught in its first frame";
    SettleAt({});
    EXPECT_EQ(ChunkCount(), 5 * 5);

    SettleAt({11900, 0, -11900});
    // On either axis only the outermost cell and the three inward of it exist.
    EXPECT_EQ(ChunkCount(), 4 * 4) << "nothing is loaded beyond the world's corner";
}

TEST_F(StreamedWorld, EveryExitRoadIsSolidAndClearOfTheGround) {
    for (const Road& road : world.Roads()) {
        // Keeps the roads that start at a hub exit, whose nodes come before those of the towns.
        if (road.street || road.a >= FirstTownNode) continue;
        for (std::size_t i = 0; i < 25; ++i) {
            // Tests between two stored points, where a badly joined surface would show, and not at
            // the points themselves.
            const Vec3 point = Lerp(road.pts[i], road.pts[i + 1], 0.3f);
            world.Prewarm(point);
            const std::optional<Hit> hit = Below(point);
            ASSERT_TRUE(hit);
            // The ray reports what lies on top, so ground poking through the asphalt would return
            // another kind of surface.
            EXPECT_EQ(SurfaceOf(*hit), "beton") << "exit " << road.a << ", point " << i;
            EXPECT_NEAR(hit->point.y, point.y + 0.1f, 0.15f);
        }
    }
}

TEST_F(StreamedWorld, TreesAndRocksAreSolidNearThePlayerOnly) {
    const Vec3 highlands = [&] {
        Vec3 point(-9000, 0, -9000);
        while (world.LocationName(point) != "Planine") point = {Wrap(point.x + 9700, 18000) - 9000, 0, point.z + 20};
        return point;
    }();
    SettleAt(highlands);
    const Vec3 rock = world.TryFindRock(highlands).value();
    SettleAt(rock);
    EXPECT_EQ(Physics::RayCast(Above(rock, 20), Axis::Down, 30).value().collider->Owner().Name(), "stijena");

    const std::vector<Chunk*> chunks = world.Owner().GetAllInChildren<Chunk>();
    const auto wooded = std::ranges::max(chunks, {}, [](const Chunk* chunk) { return chunk->Growth().trees.size(); });
    // Copied out of the chunk, because streaming elsewhere may unload the chunk it came from.
    const Vec3 tree = wooded->Growth().trees.at(0).position;
    // The tree's collider must exist at a distance of 40 and be gone at 50, so the limit lies
    // between them.
    SettleAt(tree + Vec3(40, 0, 0));
    EXPECT_TRUE(Physics::OverlapsSphere(Above(tree, 5), 0.1f));
    SettleAt(tree + Vec3(50, 0, 0));
    EXPECT_FALSE(Physics::OverlapsSphere(Above(tree, 5), 0.1f));
}

TEST_F(StreamedWorld, ATownIsBuiltDiscoveredAndWalkableUntilItIsLeft) {
    for (const Town* town : {&world.Towns().front(), &world.Towns().back()}) {
        SettleAt(town->Center());
        EXPECT_EQ(world.CurrentTown(), town);
        EXPECT_EQ(std::ranges::count(GameState::Discovered, town->name), 1);
        EXPECT_TRUE(Navigation::Nearest(town->Center(), 3));
        for (const TownProp& prop : town->props) {
            if (!prop.IsLot()) continue;
            const Vec3 outward = YawDirection(prop.doorYaw);
            // Stands half a unit outside the door and looks inward for 1, so the wall has to be
            // within half a unit of the door's position.
            const Vec3 doorstep = Above(prop.doorPos + outward * 0.5f, town->baseH + 2);
            EXPECT_TRUE(Physics::RayCast(doorstep, -outward, 1)) << "no wall behind the door of " << prop.doorName;
        }

        // Leaving must undo all that arriving built: the current town, its walkable area and its
        // node.
        SettleAt({});
        EXPECT_EQ(world.CurrentTown(), nullptr);
        EXPECT_FALSE(Navigation::Nearest(town->Center(), 3));
        EXPECT_EQ(world.Owner().FindDescendant("Naselje_" + town->name), nullptr);
    }
}

TEST_F(StreamedWorld, TheRegionMapIsRepaintedAfterALongWay) {
    SettleAt({0, 0, 31});
    ASSERT_TRUE(world.Maps().WorldTexture() && world.Maps().RegionTexture());
    EXPECT_EQ(world.Maps().RegionArea(), (Rect{-1536, -1536, 3072, 3072}));
    SettleAt({899, 0, 0});
    // The centre stays put at 899 but moves at 1152, so repainting is triggered somewhere between
    // those distances.
    EXPECT_EQ(world.Maps().RegionArea().Center(), Vec2(0, 0));
    SettleAt({1152, 0, 0});
    // Centres snap to multiples of 256: 1152 / 256 = 4.5, which rounds to the even 4, and 4 * 256
    // = 1024.
    EXPECT_EQ(world.Maps().RegionArea().Center(), Vec2(1024, 0)) << "halves round to even";
}

TEST_F(StreamedWorld, ItCanBeLeftWhileWorkersAndPropsArePending) {
    EXPECT_EQ(OpenWorld::WaterLevel(), -2);
    world.StreamAround(world.Towns().front().Center());
    // Called for a second town without a frame between, so work for both places is under way when
    // the world is destroyed.
    world.StreamAround(world.Towns().back().Center());
    world.Owner().Destroy();
    Scene::EndFrame();  // A stepped frame would first wait for the workers.
    // Gives late results of the workers two frames in which to arrive with no world left to
    // receive them.
    app.Step(2);
    EXPECT_EQ(OpenWorld::WaterLevel(), -9999);
    Tasks::Shutdown();
}

}  // namespace mt
