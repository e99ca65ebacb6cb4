/*
 * Checks the law's numbers: what crimes add to the heat, the stars and the bounty, how fast the
 * heat fades, how drinks add up and which traffic offences count. Crimes are reported directly,
 * without police or a player, so the heat changes just by what a test does. The fixture writes
 * down each change of stars that is announced.
 */
#include "game/activities/law/law.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "game/activities/law/law_rules.h"
#include "support/messages.h"
#include "support/test_app.h"

namespace mt {
namespace {

using Lines = Messages::Lines;

constexpr Vec3 InTown{0, 0, -100};
constexpr Vec3 InTheCompound{0, 0, 0};

class LawTest : public testing::Test {
protected:
    TestApp app;
    Messages messages;
    std::vector<int> changes;
    // Declared after `changes`, so it is destroyed before the list that its callback writes to.
    Subscription listening = Law::StarsChanged.Subscribe([this](int stars) { changes.push_back(stars); });
};

TEST_F(LawTest, EveryNewStarAddsToTheBounty) {
    const struct {
        // The heat runs 14.5, 15, 90, 100 and then stops at 300. Stars come at 15 and 90 among
        // others, and each new one adds 80 to the bounty: 3 stars make 240. A jump over several
        // stars is announced once.
        float added;
        int stars, bounty;
    } crimes[] = {{14.5f, 0, 0}, {0.5f, 1, 80}, {75, 3, 240}, {10, 3, 240}, {1000, 5, 400}};
    for (const auto& [added, stars, bounty] : crimes) {
        Law::Report("Nered", added, InTown);
        EXPECT_EQ(Law::Stars(), stars) << Law::Heat;
        EXPECT_EQ(Law::Bounty(), bounty) << Law::Heat;
    }
    EXPECT_EQ(Law::Heat, 300);
    EXPECT_EQ(changes, (std::vector{1, 3, 5}));
}

TEST_F(LawTest, EscalatingOnlyEverRaisesTheHeat) {
    // The heat is lifted to one above the star's threshold. 0 counts as one star and 9 as five,
    // and asking for 2 at a heat of 91 changes nothing.
    for (const auto& [stars, heat] : {std::pair{0, 16}, {3, 91}, {2, 91}, {9, 231}}) {
        Law::Escalate(stars);
        EXPECT_EQ(Law::Heat, heat) << stars;
    }
}

TEST_F(LawTest, TheSameCrimeIsAnnouncedOnceInSixSeconds) {
    for (const char* crime : {"A", "A", "B"}) Law::Report(crime, 1, InTown);
    app.RunFor(6.1f);
    Law::Report("B", 1, InTown);
    EXPECT_EQ(messages.Take(), (Lines{"POLICIJA: A!", "POLICIJA: B!", "POLICIJA: B!"}));
    // All four reports add their heat, the unannounced one too.
    EXPECT_EQ(Law::Heat, 4);
}

TEST_F(LawTest, MostCrimesOutsideASettlementGoUnseen) {
    Random::Seed(1);
    for (int i = 0; i < 1000; ++i) Law::Report("Nered", 0.1f, InTheCompound);
    // If all were seen the heat would be 100, so about a third are.
    EXPECT_NEAR(Law::Heat, 35, 5);
}

TEST_F(LawTest, HeatFadesFastestInHidingAndHardlyUnderAnOfficersEyes) {
    const struct {
        bool seen, hidden;
        // One second takes 0.3, 3.5 or 14, and hiding counts even when he is seen. Only the last
        // falls below 15, so one change of stars is announced.
        float left;
    } cases[] = {{true, false, 19.7f}, {false, false, 16.5f}, {true, true, 6}};
    for (const auto& [seen, hidden, left] : cases) {
        Law::Heat = 20;
        Law::Tick(1, seen, hidden);
        EXPECT_FLOAT_EQ(Law::Heat, left);
    }
    EXPECT_EQ(changes, std::vector{0});
}

TEST_F(LawTest, WhateverASaveHoldsTheBountyIsInRange) {
    // A text that is no number and a negative one count as 0, and a huge one is cut to 9000.
    for (const auto& [stored, bounty] : {std::pair{"250", 250}, {"puno", 0}, {"-5", 0}, {"2147483647", 9000}}) {
        GameState::Decisions["tjeralica"] = stored;
        EXPECT_EQ(Law::Bounty(), bounty) << stored;
    }
}

TEST_F(LawTest, DrinksAddUpToTwoMinutes) {
    GameState::AddItem("pivo");
    GameState::AddItem("rakija", 3);
    // Beer adds 25 and brandy 45. The last one would make 160 and is held at 120.
    for (const auto& [drink, seconds] : {std::pair{"pivo", 25}, {"rakija", 70}, {"rakija", 115}, {"rakija", 120}}) {
        GameState::UseItem(drink);
        EXPECT_EQ(Law::Drunk, seconds);
    }
}

TEST(LawRules, EachTrafficOffenceHasItsOwnSpeed) {
    // Offences add up: the last row is 3.5 for speed, 4 for drink and 2.5 for the missing licence.
    const struct {
        float kmh;
        bool drunk, mayDrive;
        float heat;
    } cases[] = {{78, false, true, 0}, {79, false, true, 3.5f}, {15, true, true, 0},  {16, true, true, 4},
                 {6, false, false, 0}, {7, false, false, 2.5f}, {79, true, false, 10}};
    for (const auto& [kmh, drunk, mayDrive, heat] : cases) {
        float total = 0;
        for (const LawRules::Offence& offence : LawRules::TrafficOffences(kmh, drunk, mayDrive)) total += offence.heat;
        EXPECT_EQ(total, heat) << kmh;
    }
}

}  // namespace
}  // namespace mt
