#include "game/characters/enemies/enemy_types.h"

namespace mt {
namespace {

constexpr float GrowthPerLevel = 0.08f;

const EnemyStats Types[] = {
    {.kind = "Lovac",
     .modelName = "Lovac",
     .maxHp = 70,
     .damage = 10,
     .chaseSpeed = 5.6f,
     .xpReward = 45,
     .SightRange = 16},
    {.kind = "Teški",
     .modelName = "Teski",
     .maxHp = 220,
     .damage = 22,
     .chaseSpeed = 3.2f,
     .fireResist = 0.3f,
     .xpReward = 80,
     .size = 1.1f,
     .canRetreat = false},
    {.kind = "Komandant",
     .modelName = "Komandant",
     .maxHp = 520,
     .damage = 24,
     .chaseSpeed = 4.4f,
     .fireResist = 0.5f,
     .xpReward = 300,
     .SightRange = 20,
     .size = 1.15f,
     .boss = true,
     .canRetreat = false},
    {.kind = "Policajac",
     .maxHp = 120,
     .damage = 5,
     .chaseSpeed = 4.8f,
     .xpReward = 0,
     .SightRange = 24,
     .police = true,
     .canRetreat = false,
     .roams = true,
     .tint = {0.12f, 0.22f, 0.5f}},
    {.kind = "Plaćenik",
     .maxHp = 130,
     .damage = 12,
     .chaseSpeed = 5,
     .xpReward = 60,
     .SightRange = 24,
     .shotInterval = 2.2f,
     .hunter = true,
     .roams = true,
     .tint = {0.16f, 0.17f, 0.12f}},
    {.kind = "Lovac na glave",
     .modelName = "Teski",
     .maxHp = 320,
     .damage = 20,
     .chaseSpeed = 5.2f,
     .fireResist = 0.2f,
     .xpReward = 180,
     .SightRange = 30,
     .shotInterval = 1.6f,
     .hunter = true,
     .canRetreat = false,
     .roams = true,
     .tint = {0.45f, 0.08f, 0.06f}},
};

}  // namespace

EnemyStats StatsOf(std::string_view type, int playerLevel) {
    const auto row = std::ranges::find(Types, type, &EnemyStats::kind);
    EnemyStats stats = row == std::end(Types) ? EnemyStats{.kind = std::string(type)} : *row;
    const float growth = 1 + GrowthPerLevel * (playerLevel - 1);
    stats.maxHp *= growth;
    stats.damage *= growth;
    return stats;
}

}  // namespace mt
