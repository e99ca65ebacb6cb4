/*
 * Checks the generated world as plain data, and the routes found through it. The fixture generates
 * a world for each of its tests, which then compare towns, props, roads and ground height with one
 * another. Routing is tested on that world for sensible trips, and on a tiny hand-built graph
 * where the right answer can be worked out. An exact fingerprint guards the parts that must come
 * out the same on different machines.
 */
#include "game/world/generation/world_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/text.h"
#include "game/world/generation/landscape.h"
#include "game/world/generation/routing.h"
#include "support/near.h"

namespace mt {
namespace {

// Generates the layout anew for each test. The shared pointer has to come first, as the reference
// below it is bound to its content.
class GeneratedWorld : public testing::Test {
protected:
    const std::shared_ptr<const WorldLayout> shared = WorldLayout::Generate();
    const WorldLayout& world = *shared;
};

/// Everything that peers and saves rely on, without the low digits of any real.
std::string Inventory(const WorldLayout& world) {
    // Positions are rounded to whole units, and roads give only their ends and number of points.
    // The order of towns, props and roads is part of the text, so a mere reordering changes its
    // hash.
    std::string text;
    for (const Town& town : world.towns) {
        text += fmt::format("{} {} {:.0f} {:.0f}\n", town.name, town.KindName(), town.c.x, town.c.y);
        for (const TownProp& prop : town.props) {
            text += fmt::format("{} {} {} {}{}\n", static_cast<int>(prop.type), prop.style, prop.index, prop.doorName,
                                prop.text);
        }
    }
    for (const Road& road : world.roads) text += fmt::format("{} {} {}\n", road.a, road.b, road.pts.size());
    return text;
}

}  // namespace

TEST_F(GeneratedWorld, IsPinned) {
    ASSERT_EQ(world.towns.size(), 68);
    // Counts the roads whose street flag is false, so streets inside towns do not enter into the
    // number.
    EXPECT_EQ(std::ranges::count(world.roads, false, &Road::street), 122);
    EXPECT_NEAR(world.RoadKm(), 319, 0.5);

    const Town& first = world.towns.front();
    EXPECT_EQ(first.name, "Novi Pakao");
    EXPECT_TRUE(Near(first.Center(), {234.82f, 11.76f, -1952.55f}, 0.01f));
    ASSERT_EQ(first.props.size(), 114);
    EXPECT_EQ(first.props.front().doorName, "Auto salon Novi Pakao");
    EXPECT_EQ(first.props.back().text, "NOVI PAKAO");
    // Covers what the checks above do not name. An intended change to generation needs a new hash
    // here, and then worlds no longer match those made before it.
    EXPECT_EQ(Text::Md5(Inventory(world)), "42C4D80C34EBDD0C007643159651AD53");
}

TEST_F(GeneratedWorld, DoorsOpenOutOfTheirWallsAndLotsKeepOffTheRoads) {
    for (const Town& town : world.towns) {
        for (const TownProp& prop : town.props) {
            ASSERT_EQ(prop.door.has_value(), prop.IsLot());
            if (!prop.IsLot()) continue;
            // Holds both ways: a village lot has this kind of door, and a lot in another kind of
            // town does not.
            EXPECT_EQ(prop.door == PlaceKind::Kuca, town.kind == TownKind::Village);
            // The door must lie straight ahead of the lot's middle in the direction it faces, to
            // within half a degree, which fails if position and yaw are turned differently.
            EXPECT_LT(Angle(prop.doorPos - prop.p, YawDirection(prop.doorYaw)), 0.5f) << town.name;
            EXPECT_GT(world.RoadAt(ToGround(prop.doorPos)).edge, 0) << town.name;
        }
    }
}

TEST_F(GeneratedWorld, TheGroundFollowsTheHubTheTownsAndTheRoads) {
    EXPECT_FLOAT_EQ(world.Height(0, 0), -0.08f);
    EXPECT_FLOAT_EQ(world.Height(12000, -12000), -35);
    const Town& city = world.towns.front();
    // Within 0.9 of its radius a town's ground is level at baseH; by 1.5 radii the landscape is
    // untouched again.
    EXPECT_FLOAT_EQ(world.Natural2(city.c.x + 0.9f * city.R, city.c.y), city.baseH);
    EXPECT_FLOAT_EQ(world.Natural2(city.c.x + 1.5f * city.R, city.c.y),
                    Landscape::NaturalHub(city.c.x + 1.5f * city.R, city.c.y));

    int bridges = 0;
    for (const Road& road : world.roads) {
        for (std::size_t i = 0; i < road.pts.size(); ++i) {
            const Vec3 point = road.pts[i];
            // Inside the hub the ground keeps its own level, so road points there are left out.
            if (Landscape::HubDist(point.x, point.z) <= 0) continue;
            bridges += road.bridge[i];
            // Ground is shaped to lie 0.12 under the road, so a point at height 10 has ground at
            // 9.88. Under a bridge it stays as it was, or the gap being bridged would be filled
            // in.
            const float expected = road.bridge[i] ? world.Natural2(point.x, point.z) : point.y - 0.12f;
            ASSERT_NEAR(world.Height(point.x, point.z), expected, 0.01f);
        }
    }
    EXPECT_GT(bridges, 0);
}

TEST_F(GeneratedWorld, EveryKindOfLandscapeHasItsName) {
    std::map<std::string, int> seen;
    // Samples a grid of 160 by 160 points. A landscape smaller than the 150 between them can be
    // missed.
    for (float x = -12000; x < 12000; x += 150) {
        for (float z = -12000; z < 12000; z += 150) ++seen[world.LocationName({x, 0, z})];
    }
    for (const char* name :
         {"Otvoreno more", "Jezero", "Planine", "Spaljena ravnica", "Šuma", "Divljina", "Novi Pakao"}) {
        // Indexing the map adds a missing name with 0, so an absent landscape fails here instead
        // of throwing.
        EXPECT_GT(seen[name], 0) << name;
    }
}

TEST_F(GeneratedWorld, EveryTownIsReachedFromTheHubAlongRoads) {
    for (const Town& town : world.towns) {
        const auto route = FindRoadRoute(world, {130, 0, -20}, town.Center());
        ASSERT_TRUE(route) << town.name;
        // The walk ends exactly at one of the hub's exits, from which the road part begins.
        EXPECT_EQ(std::ranges::count(HubExits, route->start, &HubExit::position), 1);
        EXPECT_EQ(route->points.front(), route->start);
        EXPECT_TRUE(Near(route->points.back(), town.Center(), 0.01f)) << town.name;
        // Roads are stored in one direction. Appending one unreversed when it is travelled the
        // other way would leap to its far end, which shows up as a gap between neighbouring
        // points.
        for (std::size_t i = 1; i < route->points.size(); ++i) {
            ASSERT_LT(FlatDistance(route->points[i - 1], route->points[i]), 400) << "a road is walked backward";
        }

        const Vec3 arrival = TravelPoint(world, town);
        // A negative edge distance means that the arrival point is on the asphalt.
        EXPECT_LT(world.RoadAt(ToGround(arrival)).edge, 0) << town.name;
        EXPECT_LT(FlatDistance(arrival, town.Center()), 100) << town.name;
    }
}

TEST_F(GeneratedWorld, ARouteCrossesTheHubRatherThanGoRoundIt) {
    const Vec3 byTheEastExit(130, 0, -20), westOfTheHub(-200, 0, 15), northernWilds(0, 0, -900);
    const Vec3 northernTown = world.towns.front().Center();
    const std::pair<Vec3, Vec3> trips[] = {{byTheEastExit, northernWilds},
                                           {byTheEastExit, northernTown},
                                           {northernTown, byTheEastExit},
                                           {westOfTheHub, northernTown},
                                           {northernTown, westOfTheHub}};
    for (const auto& [from, to] : trips) {
        const RoadRoute route = FindRoadRoute(world, from, to).value();
        float length = FlatDistance(from, route.start);
        Vec3 last = route.start;
        // std::exchange hands over the previous point while storing the new one, so the loop adds
        // up the legs in order. The stretches on foot before and after the route are added
        // separately.
        for (const Vec3& point : route.points) length += FlatDistance(std::exchange(last, point), point);
        length += FlatDistance(last, to);
        // From the east exit to the northern wilds is about 890 in a straight line, so the whole
        // trip may take at most about 1156. Going round the hub would use up that allowance.
        EXPECT_LT(length, 1.3f * FlatDistance(from, to)) << "from x " << from.x << " to x " << to.x;
    }
}

TEST(Routes, TakeTheShorterWayAndFailWithoutOne) {
    WorldLayout world;
    // Nodes 3 to 7 stand at x 1000 to 5000. The three before them share the origin and get no
    // links, so no route can pass through them.
    for (const float x : {0.0f, 0.0f, 0.0f, 1000.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f}) {
        world.nodes.push_back({.position = {x, 0, 0}});
    }
    // Enters the link at both ends, since roads can be travelled either way. The links must be
    // added before the road, because the current size of the list is the index the road is about
    // to get.
    const auto link = [&](int a, int b, float length) {
        world.nodes[a].links.push_back({.node = b, .road = static_cast<int>(world.roads.size())});
        world.nodes[b].links.push_back({.node = a, .road = static_cast<int>(world.roads.size())});
        world.roads.push_back(
            {.pts = {world.nodes[a].position, world.nodes[b].position}, .length = length, .a = a, .b = b});
    };
    link(3, 5, 2500);
    link(3, 4, 1000);
    link(4, 5, 1000);
    link(6, 7, 1000);

    // From node 5 to node 3 the direct road is 2500 long and the way over node 4 is 1000 + 1000,
    // so the second point must be node 4.
    EXPECT_EQ(FindRoadRoute(world, {3000, 0, 0}, {1000, 0, 0})->points.at(1), Vec3(2000, 0, 0));
    // Both places are nearest to node 3: a route exists but has no road to follow. That differs
    // from the next case, where nodes 6 and 7 are cut off from node 3 and there is no route at
    // all.
    EXPECT_TRUE(FindRoadRoute(world, {1000, 0, 0}, {1100, 0, 0})->points.empty());
    EXPECT_FALSE(FindRoadRoute(world, {1000, 0, 0}, {5000, 0, 0}));
}

TEST(Routes, AreThinnedBetweenTheirEnds) {
    // Up to 190 points stay as they are. The counts fit keeping every second of 191, which gives
    // 96, and of 200, which gives 100 plus the last point, 101.
    for (const auto& [count, thinned] : {std::pair{190, 190}, {191, 96}, {200, 101}, {800, 101}}) {
        std::vector<Vec3> points;
        for (int i = 0; i < count; ++i) points.emplace_back(i, 0, 0);
        ThinRoute(points);
        EXPECT_EQ(std::ssize(points), thinned);
        EXPECT_EQ(points.front().x, 0);
        EXPECT_EQ(points.back().x, count - 1);
    }
}

}  // namespace mt
