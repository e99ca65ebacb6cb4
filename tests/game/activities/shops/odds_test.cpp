/*
 * Checks the betting and slot machine arithmetic against figures worked out by hand. Random is
 * seeded before any games are drawn, so each run plays the same ones. The first two tests sort the
 * results of Odds::Play by winningPick, while the payout and prize tests pass fixed input.
 */
#include "game/activities/shops/odds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/random.h"

namespace mt {
namespace {

TEST(Odds, EveryPickReturnsNineTenthsOfTheStakesInTheLongRun) {
    constexpr int Tickets = 40000;
    Random::Seed(7);
    std::array<double, 3> football{};
    std::array<double, 2> boxing{};
    for (int i = 0; i < Tickets; ++i) {
        const Odds::Match match = Odds::NewMatch();
        const Odds::Fight fight = Odds::NewFight();
        ASSERT_TRUE(match.a != match.b && fight.a != fight.b);
        const Odds::Result score = Odds::Play(match), decision = Odds::Play(fight);
        ASSERT_TRUE(decision.text.starts_with(decision.winningPick == 0 ? fight.a : fight.b));
        // Odds are added for the winning pick alone, so each sum tends to chance times odds: a
        // pick that wins 45% of its games at odds of 2 returns 0.9.
        football.at(score.winningPick) += score.odds / Tickets;
        boxing.at(decision.winningPick) += decision.odds / Tickets;
    }
    for (const double share : football) EXPECT_NEAR(share, 0.9, 0.03);
    for (const double share : boxing) EXPECT_NEAR(share, 0.9, 0.03);
}

TEST(Odds, TheScoreAgreesWithTheWinningPick) {
    Random::Seed(7);
    const Odds::Match match{"A", "B", 0.4f, 0.3f, 0.3f, 2, 3, 3};
    std::array<std::set<std::string>, 3> scores;
    for (int i = 0; i < 1000; ++i) {
        const Odds::Result result = Odds::Play(match);
        scores.at(result.winningPick).insert(result.text);
    }
    using Scores = std::set<std::string>;
    EXPECT_EQ(scores[0], (Scores{"A 1:0 B", "A 2:0 B", "A 2:1 B", "A 3:0 B", "A 3:1 B", "A 3:2 B"}));
    EXPECT_EQ(scores[1], (Scores{"A 0:0 B", "A 1:1 B", "A 2:2 B"}));
    EXPECT_EQ(scores[2], (Scores{"A 0:1 B", "A 0:2 B", "A 1:2 B", "A 0:3 B", "A 1:3 B", "A 2:3 B"}));
}

TEST(Odds, PayoutsRoundHalvesToEven) {
    EXPECT_EQ(Odds::Payout(1.8f, 5), 9);
    // 12.5 goes down to 12 and 27.5 below goes up to 28, both to the even neighbour.
    EXPECT_EQ(Odds::Payout(1.25f, 10), 12);
    EXPECT_EQ(Odds::Payout(2.75f, 10), 28);
}

TEST(Odds, TheSlotMachinePaysForSevensTriplesAndPairs) {
    std::map<int, int> combinationsPaying;
    // The digits of i in base 5 are the three reels, so each combination comes up once: 38 gives
    // {1, 2, 3}.
    for (int i = 0; i < 125; ++i) ++combinationsPaying[Odds::Prize({i / 25, i / 5 % 5, i % 5})];
    // All different is 5 * 4 * 3 = 60 ways, exactly two alike 3 * 5 * 4 = 60, and of the five
    // triples the one of zeros pays 100.
    EXPECT_EQ(combinationsPaying, (std::map<int, int>{{0, 60}, {5, 60}, {30, 4}, {100, 1}}));
    EXPECT_EQ(Odds::Prize({0, 0, 0}), 100);
}

}  // namespace
}  // namespace mt
