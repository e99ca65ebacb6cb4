/*
 * Turns the name of an enemy type into numbers on an EnemyStats. ApplyType looks the name up in a
 * constant table, falls back to a plain guard's row when nothing matches, and copies the row over.
 * Three combat values are written on every call and two of them are scaled by the player's level;
 * the optional ones are written only where the row holds them. That is what lets a second call
 * layer one type on another.
 */
#include "game/characters/enemies/enemy_types.h"

#include <algorithm>
#include <optional>

namespace mt {
namespace {

// Added per level above the first, linearly: level 1 gives a factor of 1, level 6 gives 1 + 0.08 *
// 5 = 1.4.
constexpr float GrowthPerLevel = 0.08f;

/// What a type makes of an enemy. Health, damage and speed come with every type; the rest only where it is given, so
/// that whatever the enemy was before keeps the fields a type does not name.
struct TypeRow {
    std::string_view kind;
    std::optional<std::string_view> modelName{};
    float maxHp = 100;
    float damage = 14;
    float chaseSpeed = 4.2f;
    std::optional<float> fireResist{};
    std::optional<float> xpReward{};
    std::optional<float> SightRange{};
    std::optional<float> shotInterval{};
    std::optional<float> size{};
    std::optional<bool> boss{};
    std::optional<bool> police{};
    std::optional<bool> hunter{};
    std::optional<bool> canRetreat{};
    std::optional<bool> roams{};
    std::optional<Color> tint{};
};

// Designated initialisers must follow the order in which TypeRow declares its fields. A kind is
// matched character for character, diacritics included: "Teski" is a model's name here, not a
// kind, and would get a plain guard's numbers.
const TypeRow Types[] = {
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
     .modelName = "Strazar",
     .maxHp = 120,
     .damage = 5,
     .chaseSpeed = 4.8f,
     .xpReward = 0,
     .SightRange = 24,
     .police = true,
     .canRetreat = false,
     .roams = true,
     .tint = Color{0.12f, 0.22f, 0.5f}},
    {.kind = "Plaćenik",
     .modelName = "Strazar",
     .maxHp = 130,
     .damage = 12,
     .chaseSpeed = 5,
     .xpReward = 60,
     .SightRange = 24,
     .shotInterval = 2.2f,
     .hunter = true,
     .roams = true,
     .tint = Color{0.16f, 0.17f, 0.12f}},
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
     .tint = Color{0.45f, 0.08f, 0.06f}},
};

/// A plain guard's health, damage and speed, for "Stražar" and any text the table does not know.
constexpr TypeRow PlainGuard{};

// Field and table value have separate type parameters because modelName is a string_view in the
// table and a std::string in the stats.
template <typename T, typename Given>
void SetIfGiven(T& field, const std::optional<Given>& given) {
    if (given) field = T(*given);
}

}  // namespace

void ApplyType(EnemyStats& stats, std::string_view type, int playerLevel) {
    const auto found = std::ranges::find(Types, type, &TypeRow::kind);
    const TypeRow& row = found == std::end(Types) ? PlainGuard : *found;
    // "Teški" at level 6 gets 220 * 1.4 = 308 health and 22 * 1.4 = 30.8 damage. Both start from
    // the row and not from the current stats, so repeated calls do not compound the growth.
    const float growth = 1 + GrowthPerLevel * (playerLevel - 1);
    // Keeps the caller's text even when the plain row was used, so an unknown name still shows up
    // in the stats.
    stats.kind = std::string(type);
    stats.maxHp = row.maxHp * growth;
    stats.damage = row.damage * growth;
    stats.chaseSpeed = row.chaseSpeed;
    // From here on an empty optional keeps the older value. "Komandant" followed by "Lovac" keeps
    // boss, size 1.15 and fireResist 0.5, but takes Lovac's model, xpReward 45 and SightRange 16.
    SetIfGiven(stats.modelName, row.modelName);
    SetIfGiven(stats.fireResist, row.fireResist);
    SetIfGiven(stats.xpReward, row.xpReward);
    SetIfGiven(stats.SightRange, row.SightRange);
    SetIfGiven(stats.shotInterval, row.shotInterval);
    SetIfGiven(stats.size, row.size);
    SetIfGiven(stats.boss, row.boss);
    SetIfGiven(stats.police, row.police);
    SetIfGiven(stats.hunter, row.hunter);
    SetIfGiven(stats.canRetreat, row.canRetreat);
    SetIfGiven(stats.roams, row.roams);
    SetIfGiven(stats.tint, row.tint);
}

}  // namespace mt
