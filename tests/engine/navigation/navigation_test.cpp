/*
 * Builds small worlds from floors, blocks and terrain, bakes navigation meshes over them and lets
 * agents walk in a running test app. The order matters: solids are placed before the bake, and an
 * agent finds its path on whatever meshes exist at that moment. Most checks look at the outcome of
 * a walk, such as where the agent stops, how close it came to others and whether its path was
 * complete.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/base/tasks.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "support/near.h"
#include "support/solids.h"
#include "support/test_app.h"

namespace mt {
namespace {

class Walkways : public testing::Test {
protected:
    // Bakes at once, over a box 20 high and edge wide, whatever solids have been added by then.
    static NavMesh& Bake(Vec3 center = {}, float edge = 60) {
        auto& mesh = Node::Create("mesh").Add<NavMesh>();
        mesh.Bake(Bounds::Around(center, {edge, 20, edge}), {.agentRadius = 0.45f, .agentHeight = 1.8f});
        return mesh;
    }

    static NavAgent& AddAgent(Vec3 position) {
        auto& agent = Node::Create("agent", position).Add<NavAgent>();
        // Slightly less than the 0.45 the mesh is baked with, which leaves 0.05 between the agent
        // and a wall when it follows the mesh's edge.
        agent.radius = 0.4f;
        return agent;
    }

    /// Runs until the agent stands still, and fails if it brushes anything on the way.
    void WalkOn(NavAgent& agent) {
        // An agent that has just been sent off still has no speed, which would end the wait below
        // at once.
        app.Step(2);
        EXPECT_TRUE(app.RunUntil(
            [&] {
                EXPECT_FALSE(Physics::OverlapsSphere(Above(agent.Position(), 0.9f), 0.1f));
                return agent.Velocity() == Vec3{};
            },
            40));
    }

    TestApp app;
};

TEST_F(Walkways, AnAgentGoesRoundAWallAndOverAKerbAndBrakesIntoItsStoppingDistance) {
    // So far out neighbouring floats are about 0.001 apart, which shows up sums that lose
    // precision away from the origin.
    for (const Vec3& origin : {Vec3{}, Vec3{11800, 90, -11800}}) {
        AddFloor(origin);
        AddBlock(origin + Vec3{0, 1, 0}, {20, 2, 0.05f});
        AddBlock(origin + Vec3{0, 0.08f, 10}, {40, 0.16f, 10});
        Bake(origin);
        NavAgent& agent = AddAgent(origin + Vec3{0, 0.6f, -5});
        agent.stoppingDistance = 0.5f;
        const Vec3 goal = origin + Vec3{0, 1, 10};
        ASSERT_TRUE(agent.SetDestination(goal));
        // The goal is given back as it was set, at a height of 1, though the floor there is at
        // 0.16.
        EXPECT_EQ(agent.Destination(), goal);
        EXPECT_NEAR(agent.Position().y, origin.y, 0.01f);
        // Past the wall's end at x = 10 it is about 11.2 there and 14.1 on to the goal, and
        // keeping clear of the wall adds a little.
        EXPECT_NEAR(agent.RemainingDistance(), 26.5f, 1.5f);

        app.RunFor(1);
        agent.stopped = true;
        WalkOn(agent);
        // Stopping keeps the path: the distance still counts and the walk goes on once the flag is
        // cleared.
        EXPECT_GT(agent.RemainingDistance(), 20);
        agent.stopped = false;
        WalkOn(agent);
        EXPECT_NEAR(FlatDistance(agent.Position(), goal), 0.5f, 0.06f);
        EXPECT_NEAR(agent.Position().y, origin.y + 0.16f, 0.01f);
        EXPECT_LT(Angle(agent.Owner().Forward(), Flat(goal - agent.Position())), 10);
    }
}

TEST_F(Walkways, AnObstacleCarvesWhileItIsParked) {
    AddFloor();
    Node& car = Node::Create("car", {}, YawRotation(80));
    car.Add<BoxCollider>(Vec3{2, 1.5f, 5}, Vec3{0, 0.85f, 0});
    auto& obstacle = car.Add<NavObstacle>(Vec3{2.2f, 1.5f, 5.2f}, Vec3{0, 0.85f, 0});
    Bake();
    // A place counts as carved when there is no mesh within 0.5 of it.
    const auto isCarved = [](Vec3 point) { return !Navigation::Nearest(point, 0.5f); };
    EXPECT_TRUE(isCarved({}));

    NavAgent& agent = AddAgent({0, 0, -5});
    agent.SetDestination({0, 0, 25});
    // The car is moved into the way after the destination was set, so the agent has to plan again.
    car.SetPosition({0, 0, 18});
    agent.stopped = true;
    // The old place must open as well, which it could not if the car's own collider had been baked
    // in as a solid.
    ASSERT_TRUE(app.RunUntil([&] { return isCarved({0, 0, 18}) && !isCarved({}); }));
    agent.stopped = false;
    WalkOn(agent);
    EXPECT_TRUE(Near(agent.Position(), {0, 0, 25}, 0.1f));
    EXPECT_FALSE(agent.HasPath());

    obstacle.SetEnabled(false);
    EXPECT_TRUE(app.RunUntil([&] { return !isCarved({0, 0, 18}); }));
}

TEST_F(Walkways, SolidsHoldNoFloorAndAClosedYardGivesAPartialPath) {
    AddFloor();
    AddBlock({-15, 4, 0}, {10, 8, 10}, YawRotation(30));
    // Four walls, each 8 long and 4 from the middle, close the yard around x = 10.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        AddBlock(Vec3{10, 1, 0} + YawDirection(yaw) * 4.0f, {8, 2, 0.2f}, YawRotation(yaw));
    }
    // A trigger is no solid, so the floor beneath it must stay walkable.
    AddBlock({0, 0, 20}, Vec3{8}).isTrigger = true;
    Bake();
    // The block reaches 5 from its middle, so a search of 4 stays inside it and must find nothing.
    EXPECT_FALSE(Navigation::Nearest({-15, 0, 0}, 4));
    EXPECT_TRUE(Near(Navigation::Nearest({-15, 8, 0}, 1).value(), {-15, 8, 0}, 0.06f));
    EXPECT_TRUE(Near(Navigation::Nearest({0, 1, 20}, 2).value(), {0, 0, 20}, 0.06f));
    EXPECT_TRUE(Navigation::FindPath({-25, 0, 0}, {-15, 0, 0}).complete);
    // Here the goal has floor of its own that cannot be reached, so the path is partial and the
    // agent goes as far as it can.
    EXPECT_FALSE(Navigation::FindPath({}, {10, 0, 0}).complete);

    NavAgent& agent = AddAgent({});
    agent.SetDestination({10, 0, 0});
    WalkOn(agent);
    EXPECT_LT(Distance(agent.Position(), {10, 0, 0}), 7);
    agent.Warp({3, 0, 0});
    agent.Move({6, 0, 1});
    // The move would end at x = 9, but the wall at 6 holds the agent back by about its radius.
    EXPECT_NEAR(agent.Position().x, 5.3f, 0.4f);
}

TEST_F(Walkways, StackedMeshesKeepApartAndAgentsOutliveThem) {
    const Vec3 cellar{0, -3500, 0};
    AddFloor();
    AddFloor(cellar);
    AddBlock(Above(cellar, 1), {10, 2, 1});
    NavAgent& agent = AddAgent(cellar + Vec3{0, 0, -5});
    Bake();
    // The one mesh so far lies 3500 above the agent, which must not be pulled up to it.
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination(cellar));

    NavMesh& below = Bake(cellar);
    // Two corners are just the start and the end: the wall in the cellar must not bend a path on
    // the upper floor.
    EXPECT_EQ(Navigation::FindPath({0, 0, -5}, {0, 0, 5}).corners.size(), 2u);
    EXPECT_GT(Navigation::FindPath(cellar + Vec3{0, 0, -5}, cellar + Vec3{0, 0, 5}).corners.size(), 2u);
    // The agent joins the new mesh by itself some time after the bake, so the call is tried until
    // it succeeds.
    ASSERT_TRUE(app.RunUntil([&] { return agent.SetDestination(cellar + Vec3{0, 0, 5}); }, 1));
    app.RunFor(0.5f);

    // The mesh goes while the agent is still walking on it.
    below.Owner().Destroy();
    app.Step(2);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_EQ(agent.Velocity(), Vec3{});
    EXPECT_TRUE(agent.Warp({3, 0, 3}));
}

TEST_F(Walkways, AgentsPassEachOtherAndTheLesserOneMakesWay) {
    AddFloor();
    Bake();
    for (const int priority : {50, 20}) {
        // Each pair has a lane of its own, at x = 10 and then at x = 4, away from the agents that
        // finished before.
        const float x = static_cast<float>(priority) / 5;
        NavAgent& first = AddAgent({x, 0, -8});
        NavAgent& second = AddAgent({x, 0, 8});
        first.avoidancePriority = priority;
        first.SetDestination({x, 0, 8});
        second.SetDestination({x, 0, -8});
        float nearest = Infinity;
        float swerve = 0;
        EXPECT_TRUE(app.RunUntil([&] {
            nearest = std::min(nearest, Distance(first.Position(), second.Position()));
            swerve = std::max(swerve, std::abs(first.Position().x - x));
            return !first.HasPath() && !second.HasPath();
        }));
        // Two radii of 0.4 make 0.8, so a slight overlap of up to 0.1 is let through.
        EXPECT_GT(nearest, 0.7f) << priority;
        // The lower number keeps its line. At 20 the first agent goes straight on; at 50 it is not
        // below the other's and has to swerve.
        EXPECT_EQ(swerve < 0.01f, priority < second.avoidancePriority);
    }
}

TEST_F(Walkways, SomeoneStandingInADoorwayHoldsNobodyBack) {
    AddFloor();
    // The walls end at -0.9 and 0.9. Someone 0.8 wide in the middle leaves 0.5 on either side, too
    // little for the walker to go round.
    for (const float x : {-20.9f, 20.9f}) AddBlock({x, 1, 0}, {40, 2, 0.3f});
    Bake();
    AddAgent({}).avoidancePriority = 20;
    NavAgent& walker = AddAgent({0, 0, -4});
    walker.speed = 1.2f;
    walker.SetDestination({0, 0, 4});
    WalkOn(walker);
    EXPECT_TRUE(Near(walker.Position(), {0, 0, 4}, 0.1f));
}

TEST_F(Walkways, ABackgroundBakeWorksFromACopyAndMayBeAbandoned) {
    const auto startBake = [](float edge) -> NavMesh& {
        Node& ground = AddTerrain({-200, 0, -200}, {100, 100}, [](float x, float) { return x / 50; }).Owner();
        auto& mesh = Node::Create("mesh").Add<NavMesh>();
        mesh.BakeInBackground(Bounds::Around({}, {edge, 60, edge}));
        // The ground is gone before the bake can be done, so the bake must work on its own copy.
        ground.Destroy();
        return mesh;
    };
    const NavMesh& small = startBake(60);
    EXPECT_FALSE(small.IsReady());
    ASSERT_TRUE(app.RunUntil([&] { return small.IsReady(); }, 60));
    // The slope is measured from the terrain's corner at -200: at x = -25 the height is 175 / 50 =
    // 3.5, and at 25 it is 4.5.
    EXPECT_TRUE(Navigation::FindPath({-25, 3.5f, -25}, {25, 4.5f, 25}).complete);

    startBake(400);
    Scene::Define("empty", [] {});
    Scene::Load("empty");
    Scene::EndFrame();  // A stepped frame would first wait for the bake.
    // The scene that asked for the larger bake is gone, so none of its mesh may turn up here.
    EXPECT_EQ(Navigation::VertexCount(), 0);
    EXPECT_TRUE(app.RunUntil([] { return !Tasks::Busy(); }, 60));
}

}  // namespace
}  // namespace mt
