/*
 * Keeps the inventory map and carries out what using an item does to health, drunkenness and
 * energy. Additions pass through GiveItem and removals through RemoveItem, which raise the events
 * for the inventory and the quests, since objectives may count items. AddItem checks the id and
 * the weight before it hands over to GiveItem, which checks no weight.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "engine/base/log.h"
#include "game/activities/law/law.h"
#include "game/characters/powers/powers.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"

namespace mt {
namespace {

constexpr float BrandySeconds = 45;
constexpr float BeerSeconds = 25;
constexpr float MostDrunkSeconds = 120;
constexpr float DrinkEnergy = 50;

constexpr float GramsPerKilogram = 1000;

/// Weights are summed in whole grams: a sum of floats overshoots the limit on a load that exactly meets it.
std::int64_t Grams(float kilograms) {
    return std::llround(kilograms * GramsPerKilogram);
}

std::int64_t CarriedGrams() {
    std::int64_t grams = 0;
    // Get throws for an id outside the table, so Inventory must hold known ids only.
    for (const auto& [id, count] : GameState::Inventory) grams += Grams(ItemDB::Get(id).weight) * count;
    return grams;
}

void RaiseInventoryEvents() {
    GameState::InventoryChanged.Raise();
    GameState::QuestsChanged.Raise();
}

// The item must be the table's own record: removing the last piece erases the inventory entry,
// while the record is still read afterwards.
void Consume(const ItemDef& item) {
    GameState::RemoveItem(item.id);
    GameState::Heal(static_cast<float>(item.heal));
}

std::string DrinkAlcohol(const ItemDef& item) {
    Consume(item);
    // Drinks add up to a ceiling: two of rakija make 90 seconds, and a third gives 120, not 135.
    Law::Drunk = std::min(Law::Drunk + (item.id == "rakija" ? BrandySeconds : BeerSeconds), MostDrunkSeconds);
    return item.name + ": zavrti ti se u glavi… (ne vozi pijan, policija kažnjava)";
}

}  // namespace

float GameState::InventoryWeight() {
    return static_cast<float>(CarriedGrams()) / GramsPerKilogram;
}

bool GameState::AddItem(std::string_view id, int amount, bool silent) {
    const ItemDef* item = ItemDB::Find(id);
    if (!item) {
        Log::Warning("Nepoznat predmet {}", id);
        return false;
    }
    if (amount < 1) return false;
    // A load that exactly meets the limit is accepted: 24900 g carried plus two pieces of 50 g
    // makes 25000 g, which is not above it.
    if (CarriedGrams() + Grams(item->weight) * amount > Grams(MaxWeight)) {
        Say("Inventar je pretežak za: " + item->name);
        return false;
    }
    GiveItem(id, amount, silent);
    return true;
}

void GameState::GiveItem(std::string_view id, int amount, bool silent) {
    const ItemDef& item = ItemDB::Get(id);
    Inventory[item.id] += amount;
    if (!silent) Say("+ " + item.name + (amount > 1 ? fmt::format(" x{}", amount) : ""));
    // Runs before the events, so their listeners find the quests already moved on.
    AutoComplete();
    RaiseInventoryEvents();
}

bool GameState::RemoveItem(std::string_view id, int amount) {
    const auto held = Inventory.find(id);
    if (held == Inventory.end() || held->second < amount) return false;
    held->second -= amount;
    // Keeps the rule that stored counts are above zero; the iterator is invalid from here on.
    if (held->second == 0) Inventory.erase(held);
    RaiseInventoryEvents();
    return true;
}

int GameState::Count(std::string_view id) {
    const auto held = Inventory.find(id);
    return held == Inventory.end() ? 0 : held->second;
}

bool GameState::Has(std::string_view id, int amount) {
    return Count(id) >= amount;
}

std::string GameState::UseItem(std::string_view id) {
    if (!Has(id)) return "";
    const ItemDef& item = ItemDB::Get(id);
    if (!item.usable) return item.name + " se ne može direktno koristiti.";
    // Comes before the health check, so alcohol can be drunk at full health.
    if (id == "pivo" || id == "rakija") return DrinkAlcohol(item);

    const bool givesEnergy = id == "energetski_napitak";
    if (Health >= MaxHealth() && !givesEnergy) return "Zdravlje je već puno.";
    Consume(item);
    if (givesEnergy && Powers::I) Powers::I->energy = std::min(Powers::I->maxEnergy, Powers::I->energy + DrinkEnergy);
    return fmt::format("Iskorišteno: {} (+{} zdravlja)", item.name, item.heal);
}

std::string GameState::DropItem(std::string_view id) {
    const ItemDef& item = ItemDB::Get(id);
    if (!item.CanDrop()) return item.name + " je važan za priču i ne može se odbaciti.";
    // Takes one piece. The table's id is passed because the caller's view might point at the key
    // that RemoveItem erases.
    RemoveItem(item.id);
    return "Odbačeno: " + item.name;
}

}  // namespace mt
