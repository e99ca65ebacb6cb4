/*
 * Builds small scenes of colliders and puts the static Physics queries to them without running a
 * simulation step, so each answer has to follow from the scene as it stands at that moment. TopAt
 * turns a downward ray into a height for the tests on scale and on change; the other tests read
 * the collider, distance, point and normal of a hit themselves.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "support/near.h"
#include "support/solids.h"
#include "support/test_app.h"

namespace mt {
namespace {

constexpr Vec3 FarAway{11900, -3500, -11900};

/// The height of the first thing under a point 50 m up; -1 when there is none.
float TopAt(float x, float z) {
    const auto hit = Physics::RayCast({x, 50, z}, Axis::Down, 100);
    return hit ? hit->point.y : -1;
}

TEST(Physics, EveryShapeTakesItsParentsScale) {
    TestApp app;
    Node& parent = Node::Create("parent");
    parent.SetLocalScale({2, 3, 2});
    parent.AddChild("box").Add<BoxCollider>(Vec3{1}, Vec3{0, 1, 0});
    parent.AddChild("sphere", {5, 0, 0}).Add<SphereCollider>();
    parent.AddChild("capsule", {10, 0, 0}).Add<CapsuleCollider>();
    parent.AddChild("cylinder", {15, 0, 0}).Add<CylinderCollider>();
    AddTerrain({20, 0, 0}, {1, 1}, [](float x, float) { return x; }).Owner().SetParent(&parent, Keep::LocalPose);

    // Under the scale {2, 3, 2} the box's top is (1 + 0.5) * 3 = 4.5 and its side is at x 1. The
    // sphere takes the largest factor: 0.5 * 3 = 1.5. The capsule's upper cap has radius 1 and its
    // centre at y 2, so 0.6 off the axis it reaches 2 + 0.8. The terrain starts at x 40, so x 44
    // is 2 in its own measure, and 2 * 3 = 6.
    const struct {
        float x, top;
    } cases[] = {{0.9f, 4.5f}, {1.1f, -1}, {10, 1.5f}, {20.6f, 2.8f}, {30.9f, 3}, {31.1f, -1}, {44, 6}};
    for (const auto& [x, top] : cases) EXPECT_NEAR(TopAt(x, 0), top, 1e-3) << x;
}

TEST(Physics, EveryChangeShowsInTheNextQuery) {
    TestApp app;
    Node& parent = Node::Create("parent");
    auto& box = parent.AddChild("box").Add<BoxCollider>();
    EXPECT_NEAR(TopAt(0, 0), 0.5f, 1e-4);
    parent.SetPosition({30, 1, 0});
    EXPECT_EQ(TopAt(0, 0), -1);
    EXPECT_NEAR(TopAt(30, 0), 1.5f, 1e-4);
    box.Resize(Vec3{8});
    EXPECT_NEAR(TopAt(33, 0), 5, 1e-4);
    parent.SetActive(false);
    EXPECT_EQ(TopAt(30, 0), -1);
    // Moved while inactive, the box must come back at the new place, not the old one.
    parent.SetPosition({-30, 0, 0});
    parent.SetActive(true);
    EXPECT_NEAR(TopAt(-30, 0), 4, 1e-4);
    parent.SetPosition({});
    parent.Destroy();
    EXPECT_EQ(TopAt(0, 0), -1);
}

TEST(Physics, CastsPassTheirOwnBodyTriggersAndWhatTheyAreToldTo) {
    TestApp app;
    Node::Create("self").Add<CapsuleCollider>();
    AddBlock({0, 0, 2}, Vec3{1}).isTrigger = true;
    Collider& near = AddBlock({0, 0, 5}, Vec3{1});
    Collider& far = AddBlock({0, 0, 9}, Vec3{1});

    EXPECT_EQ(Physics::LineCast({}, {0, 0, 20})->collider, &near);
    EXPECT_FALSE(Physics::LineCast({}, {0, 0, 4.4f}));
    EXPECT_FALSE(Physics::RayCast({}, {}, 20));
    // The sphere starts overlapping the capsule at the origin, which must not stop it. Its centre
    // travels from z -0.7 to 4.5 - 0.3 = 4.2, which is 4.9.
    EXPECT_NEAR(Physics::SphereCast({0, 0, -0.7f}, 0.3f, Axis::Forward, 20)->distance, 4.9f, 1e-4);
    const auto notNear = [&](const Hit& hit) { return hit.collider != &near; };
    EXPECT_EQ(Physics::RayCast({}, Axis::Forward, 20, notNear)->collider, &far);

    EXPECT_FALSE(Physics::OverlapsSphere({0, 0, 2}, 0.4f));
    EXPECT_TRUE(Physics::OverlapsSphere({0, 0, 5}, 0.1f));
    // The two points are the capsule's tips, not the centres of its caps: 0.52 clears the block's
    // top at 0.5, and 0.48 dips into it.
    EXPECT_FALSE(Physics::OverlapsCapsule({0, 0.52f, 5}, {0, 2, 5}, 0.35f));
    EXPECT_TRUE(Physics::OverlapsCapsule({0, 0.48f, 5}, {0, 2, 5}, 0.35f));
}

TEST(Physics, RaysFindTheGroundExactlyFarFromTheOrigin) {
    TestApp app;
    AddFloor(FarAway);
    const Vec3 corner = FarAway + Vec3{-500, 0, 0};
    AddTerrain(corner, {64, 64}, [](float x, float) { return x / 8; });
    Random::Seed(1);
    for (int i = 0; i < 3000; ++i) {
        const Vec3 target = FarAway + Flat(Random::InSphere()) * 150.0f;
        // At most 30 m of scatter under a lift of 32 m keeps the start at least 2 m above the
        // floor.
        const Vec3 from = Above(target + Random::InSphere() * 30.0f, 32);
        const auto hit = Physics::RayCast(from, target - from, 1200);
        ASSERT_TRUE(hit);
        // Near 11900 neighbouring floats lie about 1 mm apart, so 5 mm leaves room for only a few
        // roundings.
        ASSERT_TRUE(Near(hit->point, target, 0.005f));
        ASSERT_TRUE(Near(hit->normal, Axis::Up));

        const Vec3 onSeam(Random::RangeInt(0, 129) * 2, 600, Random::RangeInt(0, 129) * 2);
        const auto ground = Physics::RayCast(corner + onSeam, Axis::Down, 1200);
        ASSERT_TRUE(ground);
        ASSERT_NEAR(ground->point.y, corner.y + onSeam.x / 8, 1e-3);
    }
}

}  // namespace
}  // namespace mt
