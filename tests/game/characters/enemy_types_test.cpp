/*
 * Checks how enemy types turn into stats: types are applied one after another to the same set of
 * default stats, so a later one overrides just the values it names. No game session is needed.
 */
#include <gtest/gtest.h>

#include "game/characters/enemies/enemy_types.h"

namespace mt {
namespace {

EnemyStats Typed(std::initializer_list<std::string_view> types, int level = 1) {
    EnemyStats stats;
    for (const std::string_view type : types) ApplyType(stats, type, level);
    return stats;
}

}  // namespace

TEST(EnemyTypes, ASecondTypeAddsToTheFirstAndLeavesWhatItDoesNotName) {
    const EnemyStats officerGuard = Typed({"Policajac", "Stražar"});
    EXPECT_TRUE(officerGuard.police);
    EXPECT_TRUE(officerGuard.roams);
    EXPECT_FALSE(officerGuard.canRetreat);
    // Alone, Stražar has a sight of 13 and may retreat, as the table below shows. Here the 24 and
    // the refusal to retreat come from Policajac and survive, while kind follows the type applied
    // last.
    EXPECT_EQ(officerGuard.SightRange, 24);
    EXPECT_EQ(officerGuard.xpReward, 0);
    EXPECT_EQ(officerGuard.tint, (Color{0.12f, 0.22f, 0.5f}));
    EXPECT_EQ(officerGuard.kind, "Stražar");
    EXPECT_EQ(officerGuard.maxHp, 100);
    EXPECT_EQ(officerGuard.damage, 14);

    const EnemyStats huntingBoss = Typed({"Komandant", "Lovac"});
    EXPECT_TRUE(huntingBoss.boss);
    EXPECT_FALSE(huntingBoss.canRetreat);
    EXPECT_EQ(huntingBoss.fireResist, 0.5f);
    EXPECT_EQ(huntingBoss.modelName, "Lovac");
    EXPECT_EQ(huntingBoss.SightRange, 16);
}

TEST(EnemyTypes, OneTypeGivesItsRowOverAPlainGuardAndGrowsWithTheLevel) {
    const struct {
        std::string_view type;
        int level;
        float maxHp, damage, sight;
        bool retreats;
    } cases[] = {
        {"Stražar", 5, 132, 18.48f, 13, true},
        {"Komandant", 5, 686.4f, 31.68f, 20, false},
        {"Teški", 1, 220, 22, 13, false},
        {"Nepoznat", 1, 100, 14, 13, true},
    };
    // Level 5 multiplies hp and damage by 1.32, as in 100 to 132 and 14 to 18.48, but leaves sight
    // alone. Nepoznat gets the same numbers as a Stražar of level 1 and still keeps its own name
    // as kind.
    for (const auto& [type, level, maxHp, damage, sight, retreats] : cases) {
        const EnemyStats stats = Typed({type}, level);
        EXPECT_NEAR(stats.maxHp, maxHp, 0.01f) << type;
        EXPECT_NEAR(stats.damage, damage, 0.01f) << type;
        EXPECT_EQ(stats.SightRange, sight) << type;
        EXPECT_EQ(stats.canRetreat, retreats) << type;
        EXPECT_EQ(stats.kind, type);
    }
}

}  // namespace mt
