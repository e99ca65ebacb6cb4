/*
 * Walks a character controller over steps, slopes, gaps, walls and triggers and checks where its
 * feet end up. Put places the body and lets it settle, and Walk moves it frame by frame with a
 * fall speed of its own, so gravity comes from the test and not from the controller. Everything is
 * placed and measured relative to the origin parameter, which lets the same numbers hold at both
 * places.
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "support/near.h"
#include "support/solids.h"
#include "support/test_app.h"

namespace mt {
namespace {

constexpr float Frame = 1.0f / 60;

/// Each test runs at the origin, and again as far from it as play goes. Positions are measured from there.
class Walker : public testing::TestWithParam<Vec3> {
protected:
    Walker() { AddFloor(origin); }

    void Block(Vec3 center, Vec3 size) { AddBlock(origin + center, size); }
    Vec3 Feet() const { return body.Position() - origin; }

    void Put(Vec3 feet) {
        body.Owner().SetPosition(origin + feet);
        // Standing still for a moment lets the body come down or be lifted onto the ground before
        // anything is measured.
        Walk({}, 0.1f);
    }

    /// Under gravity, as the player does. Gives the number of frames spent in the air.
    int Walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        // Passing Frame as the time gives exactly one step.
        for (float time = 0; time < seconds; time += Frame) {
            // On the ground a steady 2 presses the body down, so that it follows steps and slopes;
            // in the air the speed grows by 18 each second.
            _fall = body.IsGrounded() ? 2 : _fall + 18 * Frame;
            body.Move(WithY(velocity, -_fall) * Frame);
            airborne += !body.IsGrounded();
        }
        return airborne;
    }

    // Members are built in this order: the app has to be there before the node, and the origin
    // before the body placed at it.
    TestApp app;
    const Vec3 origin = GetParam();
    CharacterController& body = Node::Create("walker", origin).Add<CharacterController>();

private:
    float _fall = 0;
};

INSTANTIATE_TEST_SUITE_P(, Walker, testing::Values(Vec3{}, Vec3{12000, -3500, -11000}),
                         [](const auto& place) { return place.index == 0 ? "AtTheOrigin" : "FarAway"; });

TEST_P(Walker, ClimbsStepsUpToItsLimitAtAnyPaceAndStaysGrounded) {
    float x = 0;
    for (const float height : {0.04f, 0.16f, 0.34f, 0.4f, 0.6f}) {
        Block({x += 5, height / 2, 3}, {3, height, 2});
        for (const float speed : {0.5f, 4.2f, 12.6f}) {
            Put({x, 0, 0});
            // Any pace covers 3 units, which ends in the middle of the block. No frame may be
            // spent in the air, on the way up or down.
            EXPECT_EQ(Walk({0, 0, speed}, 3 / speed), 0) << height << " at " << speed;
            // The limit lies between 0.34 and 0.4: lower steps are climbed, and higher ones leave
            // the feet on the floor.
            EXPECT_NEAR(Feet().y, height < 0.35f ? height : 0, 0.005f) << height << " at " << speed;
            if (height < 0.35f) {
                EXPECT_NEAR(Feet().z, 3, 0.3f) << height << " at " << speed;
                EXPECT_EQ(Walk({0, 0, speed}, 3 / speed), 0) << "down from " << height << " at " << speed;
            }
        }
    }
}

TEST_P(Walker, GoesUpAndDownSlopesButNotUpCliffs) {
    const auto ramp = [](float degrees) {
        // Flat up to z = 4, then rising at the given angle.
        return [=](float, float z) { return std::max(0.0f, z - 4) * std::tan(Radians(degrees)); };
    };
    AddTerrain(origin + Vec3{0, 0, 0}, {2, 10}, ramp(45));
    AddTerrain(origin + Vec3{20, 0, 0}, {2, 10}, ramp(58));

    Put({3, 0, 2});
    EXPECT_EQ(Walk({0, 0, 4}, 4), 0);
    EXPECT_GT(Feet().y, 6);
    const Vec3 halfway = Feet();
    Walk({}, 2);
    // Standing on 45 degrees must not creep downhill, although Walk keeps pressing the body down.
    EXPECT_TRUE(Near(Feet(), halfway, 0.01f));
    EXPECT_EQ(Walk({0, 0, -7}, 2), 0);
    EXPECT_NEAR(Feet().y, 0, 0.005f);

    Put({23, 0, 2});
    Walk({0, 0, 7}, 3);
    EXPECT_LT(Feet().y, 0.3f);
    // At z = 10 the steep ramp is 6 * tan(58), about 9.6 high, so the body lands on it from above
    // and has to slide to the bottom.
    Put({23, 12, 10});
    Walk({}, 3);
    EXPECT_LT(Feet().y, 0.3f);
}

TEST_P(Walker, StepsOntoARoadThatIsAnOpenSheet) {
    AddTerrain(origin + Vec3{-4, 0.22f, 2}, {2, 2}, [](float, float) { return 0.0f; });
    Walk({0.5f, 0, 4}, 1.5f);
    EXPECT_NEAR(Feet().y, 0.22f, 0.005f);
    // Put down at floor height, under the sheet, the body must come up onto it.
    Put({0, 0, 5});
    EXPECT_NEAR(Feet().y, 0.22f, 0.005f);
}

TEST_P(Walker, PassesALowGapOnlyCrouchedEvenWithASillInIt) {
    Block({0, 2.3f, 3}, {6, 2, 2});
    // The block above starts at 1.3 and the sill is 0.1 high, which leaves 1.2 for a body of 1.1.
    Block({0, 0.05f, 3}, {6, 0.1f, 0.5f});
    Walk({0, 0, 2}, 3);
    EXPECT_LT(Feet().z, 2);
    body.SetHeight(1.1f);
    Walk({0, 0, 1.6f}, 3);
    EXPECT_GT(Feet().z, 5.5f);
}

TEST_P(Walker, SlidesAlongAWallOfManyBlocksWithoutCatching) {
    for (float x = -2; x < 30; ++x) Block({x, 1, 1}, {1, 2, 0.05f});
    Walk({4, 0, 4}, 5);
    // Sliding keeps the full speed along the wall, 4 * 5 = 20; catching on a joint between blocks
    // would cost some of it.
    EXPECT_NEAR(Feet().x, 20, 0.3f);
    EXPECT_NEAR(Feet().z, 0.585f, 0.01f);
}

TEST_P(Walker, IsPushedAsideByWhatMovesIntoItButNeverThroughAFence) {
    Block({0, 1.5f, 2}, {20, 3, 0.05f});
    Node& leaf = AddBlock(origin + Vec3{0, 1, -1}, {3, 2, 0.08f}).Owner();
    for (int frame = 0; frame < 100; ++frame) {
        leaf.Translate({0, 0, 0.03f});
        Walk({}, Frame);
        // The leaf has moved 61 * 0.03 = 1.83 by now and stands at 0.83, so the body must be ahead
        // of it.
        if (frame == 60) {
            EXPECT_GT(Feet().z, 1.2f);
        }
        ASSERT_LT(Feet().z, 1.65f);
    }
    // One move far longer than the fence is thick must still be stopped by it.
    body.Move({0, 0, 50});
    EXPECT_LT(Feet().z, 1.65f);
}

TEST_P(Walker, NeverLeavesAClutteredPen) {
    for (const float yaw : {0.0f, 80.0f, 180.0f, 225.0f, 290.0f}) {
        AddBlock(Above(origin + YawDirection(yaw) * 5.0f, 10), {30, 20, 0.05f}, YawRotation(yaw));
    }
    // A fixed seed makes the clutter and the walks the same in each run.
    Random::Seed(3);
    for (int i = 0; i < 25; ++i) {
        // The added 0.05 keeps each side of a block above zero.
        AddBlock(origin + Flat(Random::OnSphere()) * 5.0f, glm::abs(Random::InSphere()) + 0.05f,
                 Euler(Random::InSphere() * 90.0f));
    }
    Put({0, 2, 0});
    for (int leg = 0; leg < 300; ++leg) {
        Walk(Flat(Random::OnSphere()) * 12.0f, 0.4f);
        ASSERT_GT(Feet().y, -0.01f);
        // The widest corner, between the walls at 80 and 180 degrees, is 5 / cos(50), about 7.8
        // from the middle, so 8 means outside.
        ASSERT_LT(Length(Flat(Feet())), 8);
    }
}

TEST_P(Walker, EntersTriggersByWalkingTeleportingOrBeingSwitchedOn) {
    Collider& zone = AddBlock(origin, {4, 4, 4});
    zone.isTrigger = true;
    int entries = 0;
    zone.Listen(zone.entered, [&](Collider& who) { entries += &who == &body; });
    const auto entriesAfter = [&](const std::function<void()>& action) {
        action();
        // Entries are reported as the app steps, so they are counted after two frames.
        app.Step(2);
        return entries;
    };

    // A body already inside when the zone appears counts as entering.
    EXPECT_EQ(entriesAfter([] {}), 1);
    EXPECT_EQ(entriesAfter([&] { Walk({4, 0, 0}, 1); }), 1);
    EXPECT_EQ(entriesAfter([&] { Walk({-4, 0, 0}, 1); }), 2);
    EXPECT_EQ(entriesAfter([&] { Put({50, 0, 0}); }), 2);
    EXPECT_EQ(entriesAfter([&] { Put({}); }), 3);
    EXPECT_EQ(entriesAfter([&] { body.SetEnabled(false); }), 3);
    // Switching off gives no entry, but coming back on inside the zone counts as a new one.
    EXPECT_EQ(entriesAfter([&] { body.SetEnabled(true); }), 4);
}

}  // namespace
}  // namespace mt
