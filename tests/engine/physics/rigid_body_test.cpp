/*
 * Drives one box-shaped rigid body over floors, terrain and walls, and checks where it ends up,
 * how fast it is and which collisions it reported. The fixture builds the box and records each
 * collision; Launch sets its pose and speed, and Run steps the app and gives the greatest height.
 * The recorded collisions pile up until a test clears them, so tests that count them after an
 * earlier contact clear them first.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "support/near.h"
#include "support/solids.h"
#include "support/test_app.h"

namespace mt {
namespace {

float Level(float, float) {
    return 0;
}

class SlidingBox : public testing::Test {
protected:
    SlidingBox() {
        // The box's underside is 0.85 - 0.75 = 0.1 above the node's origin, yet the tests expect
        // the origin itself to rest at the height of the ground.
        node.Add<BoxCollider>(Vec3{1.8f, 1.5f, 4.5f}, Vec3{0, 0.85f, 0}).material =
            std::make_shared<PhysicsMaterial>("ice", 0.0f, 0.05f);
        body.SetKinematic(false);
        body.Listen(body.collided, [this](const Collision& collision) { collisions.push_back(collision); });
    }

    void Launch(Vec3 position, float yaw, float speed) {
        node.SetPose(position, YawRotation(yaw));
        body.SetVelocity(YawDirection(yaw) * speed);
    }

    /// Gives the greatest height reached.
    float Run(float seconds) {
        float highest = -Infinity;
        // The time is rounded to whole frames; less than half a frame runs no step and gives
        // -Infinity.
        for (int step = 0; step < RoundToInt(seconds / TestApp::FrameSeconds); ++step) {
            app.Step();
            // Reads the height the simulation reached, because the node's own position may be
            // shown between two steps.
            highest = std::max(highest, body.SteppedPosition().y);
        }
        return highest;
    }

    // Declared first, so that it exists before the node is created and outlives the list of
    // collisions.
    TestApp app;
    Node& node = Node::Create("box");
    RigidBody& body = node.Add<RigidBody>();
    std::vector<Collision> collisions;
};

TEST_F(SlidingBox, KeepsItsSpeedOverSeamsAChunkBorderARoadAndAKerb) {
    const Vec3 corner{11520, 0, 11000};
    AddTerrain(corner, {64, 16}, Level);
    AddTerrain(corner + Vec3{0, 0, 64}, {64, 64}, Level);
    AddTerrain(corner + Vec3{0, 0.25f, 80}, {64, 3}, Level);
    AddBlock(corner + Vec3{128, 0.08f, 120}, {256, 0.16f, 10});
    // At 30 degrees the box drifts 180 * 0.5 = 90 m sideways in 6 s, less than the 128 m from its
    // start to the corner's side. The greatest height is the road's 0.25; the kerb's top is at
    // 0.08 + 0.08 = 0.16.
    for (float yaw = -30; yaw <= 30; yaw += 1.5f) {
        Launch(corner + Vec3{128, 0, 10}, yaw, 30);
        EXPECT_NEAR(Run(6), 0.25f, 0.01f) << yaw;
        EXPECT_TRUE(Near(body.Velocity(), YawDirection(yaw) * 30.0f, 0.05f)) << yaw;
        EXPECT_NEAR(DeltaAngle(node.Yaw(), yaw), 0, 0.05f);
    }
}

TEST_F(SlidingBox, TradesSpeedForHeightOnAGradeAndStaysOnIt) {
    AddTerrain({-20, 0, 0}, {10, 64}, [](float, float z) { return std::max(0.0f, z - 20) * 0.12f; });
    Launch({1, 0, 5}, 0, 30);
    Run(6);
    const Vec3 at = body.SteppedPosition();
    // The box stays level, so its front end, 2.25 m ahead of the origin, is what rests on the
    // slope.
    EXPECT_NEAR(at.y, (at.z + 2.25f - 20) * 0.12f, 0.03f);
    // Energy is kept: the square of the speed falls by twice gravity times the height gained.
    EXPECT_NEAR(Length(body.Velocity()), std::sqrt(30 * 30 - 2 * Physics::Gravity * at.y), 0.5f);
}

TEST_F(SlidingBox, StopsAtAThinWallAndSaysSoOnceWithItsSpeedBefore) {
    AddFloor();
    Collider& wall = AddBlock({0, 0.25f, 20}, {20, 0.5f, 0.05f});
    Launch({}, 0, 30);
    Run(0.1f);
    // Drops what the box reported on first touching the floor, so that the first entry left is the
    // wall.
    collisions.clear();
    for (int step = 0; step < 100; ++step) {
        // Keeps pushing after the impact: lasting contact must not be reported again and again,
        // nor lift the box over the low wall.
        if (!collisions.empty()) body.Accelerate({0, 0, 11});
        EXPECT_LT(Run(0.02f), 0.01f);
    }
    // The wall's near face is at 20 - 0.025 = 19.975, and half the box's length is 2.25.
    EXPECT_NEAR(node.Position().z, 17.72f, 0.02f);
    EXPECT_NEAR(DeltaAngle(node.Yaw(), 0), 0, 0.1f);
    ASSERT_FALSE(collisions.empty());
    EXPECT_EQ(collisions[0].other, &wall);
    EXPECT_TRUE(Near(collisions[0].relativeVelocity, {0, 0, 30}, 0.25f));
    EXPECT_TRUE(Near(collisions[0].normal, Axis::Back));
    EXPECT_LE(collisions.size(), 2u) << "the bounce may part them once";
}

TEST_F(SlidingBox, GlancesOffAWallAndSoonStopsTurning) {
    AddFloor();
    AddBlock({5, 1, 0}, {0.1f, 2, 300});
    Launch({}, 25, 25);
    Run(1.5f);
    const float yaw = DeltaAngle(0, node.Yaw());
    EXPECT_NEAR(yaw, 10, 6);
    // The speed along the wall was 25 * cos 25° = 22.7 at launch, so the wall may take hardly any
    // of it.
    EXPECT_GT(body.Velocity().z, 22);
    Run(1);
    EXPECT_NEAR(DeltaAngle(0, node.Yaw()), yaw, 0.1f);
    // The wall's face is at x 4.95 and the box's half width is 0.9, which leaves the centre at
    // most 4.05.
    EXPECT_LT(node.Position().x, 4.1f);
}

TEST_F(SlidingBox, RunsDownWhatGivesWayOnlyAtSpeed) {
    AddFloor();
    Node::Create("person", {0, 0, 6}).Add<CapsuleCollider>(0.35f, 1.8f, Vec3{0, 0.9f, 0}).givesWay = true;
    Launch({}, 0, 3);
    Run(2);
    // Stopped at the capsule: 6 - 0.35 - 2.25 = 3.4. Unhindered, it would have reached 6.
    EXPECT_LT(node.Position().z, 3.5f);
    collisions.clear();
    Launch({0, 0, -10}, 0, 15);
    Run(2);
    EXPECT_GT(node.Position().z, 12);
    EXPECT_EQ(collisions.size(), 1u);
}

TEST_F(SlidingBox, LandsOnASheetFromTwoHundredMetres) {
    AddTerrain({-8, 0, -8}, {4, 4}, Level);
    node.SetPosition({1, 200, 1});
    Run(8);
    EXPECT_TRUE(Near(node.Position(), {1, 0, 1}, 0.01f));
    ASSERT_EQ(collisions.size(), 1u);
    // A free fall of 200 m ends at the square root of 2 * 9.81 * 200, about 62.6 m/s.
    EXPECT_NEAR(collisions[0].relativeVelocity.y, -62.6f, 0.5f);
}

TEST_F(SlidingBox, IsShownBetweenStepsUntilItIsTeleportedOrMadeKinematic) {
    AddFloor();
    Launch({}, 0, 10);
    Physics::Step(0.02f);
    Physics::Interpolate(0.5f);
    // One step covers 0.2 m, and half of that is shown.
    EXPECT_TRUE(Near(node.Position(), {0, 0, 0.1f}));

    node.SetPosition({50, 0, 0});
    // Without a step in between, a blend from the old place would show here; a teleport must leave
    // none.
    Physics::Interpolate(0.75f);
    EXPECT_TRUE(Near(node.Position(), {50, 0, 0}));

    body.SetKinematic(true);
    node.SetPosition({50, 9, 0});
    // A kinematic body must neither fall from y 9 nor go on at the 10 m/s it had.
    Run(1);
    EXPECT_TRUE(Near(node.Position(), {50, 9, 0}));
    body.GlideTo({60, 9, 0}, {});
    Run(0.1f);
    EXPECT_TRUE(Near(node.Position(), {60, 9, 0}));
}

}  // namespace
}  // namespace mt
