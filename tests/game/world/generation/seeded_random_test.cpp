/*
 * Pins the number sequence and the noise that generation draws on, with exact values and not
 * tolerances. Equal seeds must give equal draws, and the number of draws a call consumes matters
 * as much as its result, because it shifts those that follow.
 */
#include "game/world/generation/seeded_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "game/world/generation/world_noise.h"

namespace mt {

TEST(SeededRandom, TheSequenceIsPinnedAndIgnoresTheSeedsSign) {
    SeededRandom world(1666);
    EXPECT_EQ(world.NextInt(), 186437463);
    EXPECT_EQ(world.NextInt(), 1401753339);

    // INT_MIN has no positive counterpart in an int, so it has to share the sequence of INT_MAX.
    const std::pair<int, int> twins[] = {{1, -1}, {161803399, -161803399}, {INT_MAX, INT_MIN}};
    for (const auto& [seed, twin] : twins) {
        SeededRandom a(seed);
        SeededRandom b(twin);
        for (int i = 0; i < 200; ++i) {
            const int draw = a.NextInt();
            ASSERT_GE(draw, 0) << seed;
            ASSERT_EQ(draw, b.NextInt()) << seed;
        }
    }
}

TEST(SeededRandom, RangesAreHalfOpenAndOnlyAHugeOneTakesTwoDraws) {
    SeededRandom random(7);
    EXPECT_EQ(random.NextBelow(0), 0);
    EXPECT_EQ(random.NextBelow(1), 0);
    EXPECT_EQ(random.NextRange(5, 5), 5);
    random.NextRange(INT_MIN, INT_MAX);
    SeededRandom counted(7);
    // The three small calls take one draw each, even where the result is fixed, and the huge range
    // takes two: 5 in all.
    for (int i = 0; i < 5; ++i) counted.NextInt();
    EXPECT_EQ(random.NextInt(), counted.NextInt());

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.NextRange(-3, 4));
    EXPECT_EQ(seen, (std::set{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(WorldNoise, IsNeutralOnTheLatticeAndWrapsBelowZero) {
    EXPECT_EQ(WNoise::Noise(3, -7), 0.5f);
    // Shows that the next line does not merely compare two neutral values.
    EXPECT_NE(WNoise::Noise(-0.25f, -3.5f), 0.5f);
    // The noise repeats after 256: -0.25 + 256 = 255.75 and -3.5 + 256 = 252.5.
    EXPECT_EQ(WNoise::Noise(-0.25f, -3.5f), WNoise::Noise(255.75f, 252.5f));
}

}  // namespace mt
