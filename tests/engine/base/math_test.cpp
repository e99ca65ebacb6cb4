/*
 * Checks rotation conventions, degenerate directions, angle arithmetic and the random generator
 * against answers worked out by hand.
 */
#include "engine/base/random.h"
#include "support/near.h"

namespace mt {

TEST(Rotations, AreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_TRUE(Near(YawRotation(90) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // Roll turns right to up, pitch then turns up to forward, and yaw turns forward to right; the
    // reverse order would end at left.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::Right, Axis::Right));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90);
    // At a pitch of 90 yaw and roll turn about the same axis, so the last case needs the whole
    // turn given back as yaw.
    for (const Vec3& angles : {Vec3{20, 250, 40}, Vec3{300, 10, 0}, Vec3{90, 130, 0}}) {
        EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles, 0.05f));
    }
}

TEST(Rotations, DegenerateDirectionsGiveNoNan) {
    EXPECT_EQ(Normalized(Vec3{0, 1e-6f, 0}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(RotationBetween({}, Axis::Up), Quat{});
    for (const Vec3& direction : {Axis::Up, Axis::Down, Axis::Back, Normalized(Vec3{1, 2, 3})}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::Forward, direction));
        EXPECT_TRUE(Near(RotationBetween(Axis::Forward, direction) * Axis::Forward, direction));
    }
}

TEST(Numbers, RoundHalfToEvenAndTurnTheShortWay) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // The short way from 10 to 300 is -70, held to a step of 30: 10 - 30 = -20, not wrapped to
    // 340.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 300, 30), -20);
}

TEST(Random, RestoringTheStateRepeatsTheDrawsAndIntegersExcludeTheTop) {
    Random::Seed(7);
    const Random::State state = Random::Save();
    const float first = Random::Value();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::RangeInt(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    Random::Restore(state);
    EXPECT_EQ(Random::Value(), first);
}

}  // namespace mt
