/*
 * Applies the rules for money, health, experience, skills and discovered places to the static
 * state that the rest of the game reads. A change is made first, then announced through Say where
 * the player should hear of it, and StatsChanged is raised last, so listeners see finished values.
 * Figures such as MaxHealth are worked out from Level and Skills on each call, so they need no
 * update after a level or a skill is gained.
 */
#include "game/core/state/game_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/state/skill_db.h"

namespace mt {
namespace {

constexpr int StartingMoney = 100;
constexpr int DiscoveryXp = 15;

// The sum is made in 64 bits, where two int values cannot overflow, and then limited: 2147483600 +
// 100 gives 2147483647 instead of wrapping to a negative number.
int SaturatingSum(int a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

bool Contains(const std::vector<std::string>& list, std::string_view entry) {
    return std::ranges::find(list, entry) != list.end();
}

std::string WithReason(const std::string& gain, std::string_view reason) {
    return reason.empty() ? gain : fmt::format("{} — {}", gain, reason);
}

}  // namespace

void GameState::Say(const std::string& text) {
    Notify.Raise(text);
}

void GameState::NewGame() {
    Inventory.clear();
    Quests.clear();
    Flags.clear();
    Decisions.clear();
    Skills.clear();
    Discovered.clear();
    for (const auto& [id, quest] : QuestDB::Quests()) Quests[id] = quest.start;
    PlayTime = 0;
    Xp = 0;
    Level = 1;
    SkillPoints = 0;
    Chapter = 1;
    Money = StartingMoney;
    // Must follow the reset of Level, which MaxHealth reads: at level 1 this gives 100.
    Health = MaxHealth();
    // SavedPosition and SavedYaw keep their old values; this flag is what stops them from being
    // used.
    HasSavedPosition = false;
}

float GameState::MaxHealth() {
    return 100 + 10 * static_cast<float>(Level - 1);
}

float GameState::MaxStamina() {
    return HasSkill("kondicija_1") ? 130 : 100;
}

float GameState::StaminaRegen() {
    return HasSkill("kondicija_2") ? 33 : 22;
}

float GameState::SpeedMultiplier() {
    return HasSkill("istrazivanje_2") ? 1.1f : 1;
}

float GameState::AttackDamage() {
    return HasSkill("tehnika_2") ? 35 : 25;
}

float GameState::InteractRange() {
    return HasSkill("istrazivanje_1") ? 3.2f : 2.4f;
}

int GameState::XpForNext() {
    return 50 * Level + 50;
}

void GameState::AddMoney(int amount, std::string_view reason) {
    Money = SaturatingSum(Money, amount);
    if (amount > 0) Say(WithReason(fmt::format("+{} KM", amount), reason));
    StatsChanged.Raise();
}

bool GameState::SpendMoney(int amount) {
    if (Money < amount) {
        Say(fmt::format("Nemaš dovoljno novca (treba {} KM, imaš {} KM).", amount, Money));
        return false;
    }
    // Widened before the minus sign, because the lowest int has no positive counterpart in int.
    Money = SaturatingSum(Money, -std::int64_t{amount});
    StatsChanged.Raise();
    return true;
}

void GameState::Damage(float amount) {
    Health = std::max(0.0f, Health - amount);
    StatsChanged.Raise();
}

void GameState::Heal(float amount) {
    Health = std::min(MaxHealth(), Health + amount);
    StatsChanged.Raise();
}

void GameState::AddXp(int amount, std::string_view reason) {
    Xp = SaturatingSum(Xp, amount);
    Say(WithReason(fmt::format("+{} iskustva", amount), reason));
    // One gain can bring several levels: 260 at level 1 with none before pays 100, then 150, and
    // stops at level 3 with 10 left. The cost is taken off before Level rises, as XpForNext would
    // otherwise charge the price of the next level. At MaxLevel the experience just piles up.
    while (Xp >= XpForNext() && Level < MaxLevel) {
        Xp -= XpForNext();
        ++Level;
        SkillPoints = SaturatingSum(SkillPoints, 1);
        Health = MaxHealth();
        Say(fmt::format("NOVI NIVO {}! Dobio si bod vještine (TAB → Vještine).", Level));
    }
    StatsChanged.Raise();
}

bool GameState::HasSkill(std::string_view id) {
    return Contains(Skills, id);
}

bool GameState::CanUnlock(std::string_view id) {
    const SkillDef* skill = SkillDB::Get(id);
    // An id that SkillDB lacks yields null and so cannot be unlocked; UnlockSkill relies on this
    // when it reads the name.
    return skill && SkillPoints > 0 && !HasSkill(id) && (skill->req.empty() || HasSkill(skill->req));
}

bool GameState::UnlockSkill(std::string_view id) {
    if (!CanUnlock(id)) return false;
    Skills.emplace_back(id);
    --SkillPoints;
    Say("Otključana vještina: " + SkillDB::Get(id)->name);
    StatsChanged.Raise();
    return true;
}

void GameState::Discover(const std::string& location) {
    if (Contains(Discovered, location)) return;
    // Recorded before any event is raised, so a listener that reports the same place again earns
    // nothing.
    Discovered.push_back(location);
    Say("Otkrivena lokacija: " + location);
    AddXp(DiscoveryXp, "istraživanje");
}

}  // namespace mt
