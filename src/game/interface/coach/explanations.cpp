/*
 * Puts an interactable thing into words: what it is, and how to use it from where the player
 * stands. Describe first builds the opening of the instruction from the distance and the key, then
 * tests the thing's concrete type and passes that opening to the wording for its kind. A thing
 * that no test claims is described by its own prompt. Nothing is remembered between calls; locks,
 * the bag and the driving licence are read afresh each time.
 */
#include "engine/base/text.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/vehicles/drivable.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/interface/coach/advice.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/poi.h"

// Below, `press` is how a sentence about using the thing begins: "pritisni [E]", after any advice to come nearer.

namespace mt {
namespace {

/// So that following the advice ends well within reach.
constexpr float ApproachMargin = 0.5f;

// The result ends in "zatim " so that the key instruction can follow it directly, and is empty
// once the player is within reach. With a gap of 1.2 m the margin makes 1.7, which rounds up to
// "još ~2 m".
std::string Approach(float distance) {
    const float gap = distance - GameState::InteractRange();
    return gap > 0 ? fmt::format("Priđi bliže (još ~{} m), zatim ", CeilToInt(gap + ApproachMargin)) : "";
}

// Collects each way past the lock that this door allows. An item id that the table doesn't know
// drops both the "treba" part and the search for the key; if no way is left at all, the door's own
// locked text is the advice.
Explanation DescribeLock(const Door& door) {
    const ItemDef* key = ItemDB::Find(door.requiredItem);
    std::vector<std::string> ways;
    if (key) ways.push_back("nađi: " + key->name);
    if (door.lockpickable) ways.emplace_back("nauči vještinu Obijanje brava (Tab → Vještine)");
    if (door.hackable) ways.emplace_back("hakuj bravu moći HAKER [1] dok si blizu");
    return {fmt::format("Zaključana vrata{}.", key ? " — treba: " + key->name : ""),
            ways.empty() ? door.lockedText : fmt::format("Probaj: {}.", Text::Join(ways, "; ili "))};
}

Explanation DescribeDoor(const Door& door, const std::string& press) {
    // The order matters: an open door is described as open whatever its lock says, and the bag is
    // searched only for a door that is both shut and locked.
    if (door.IsOpen()) return {"Otvorena vrata.", press + " da ih zatvoriš."};
    if (!door.IsLocked()) return {"Vrata.", press + " — vrata se otvore."};
    if (GameState::Has(door.requiredItem))
        return {"Zaključana vrata, a imaš ključ!", press + " da otključaš i otvoriš."};
    return DescribeLock(door);
}

Explanation DescribeItem(const ItemDef& item, int amount, const std::string& press) {
    return {fmt::format("Predmet: {}{}. {}", item.name, amount > 1 ? fmt::format(" ×{}", amount) : "", item.desc),
            press + " da ga uzmeš u torbu (Tab otvara torbu)."};
}

std::string WhatIsInside(PlaceKind kind, std::string_view key) {
    switch (kind) {
        case PlaceKind::Prodavnica:
            return fmt::format("Unutra prodavač prodaje hranu i piće (pritisni {} na njemu).", key);
        case PlaceKind::Kladionica: return "Unutra se klade na fudbal i boks.";
        case PlaceKind::Kafana: return "Unutra konobar nudi jelo i piće.";
        case PlaceKind::AutoSalon: return "Unutra se kupuju auta (treba vozačka).";
        case PlaceKind::Autoskola: return "Unutra instruktor vodi: ljekarski → upis → teorija → vožnja.";
        // Homes end up here, as does any other kind without a case of its own.
        default: return "Unutra se možeš odmoriti.";
    }
}

// A name given to the entrance wins over the general word for its kind. The view may point into
// the entrance itself, so use it only while that exists.
std::string_view NameOf(const EnterDoor& entrance) {
    if (!entrance.placeName.empty()) return entrance.placeName;
    if (entrance.kind == PlaceKind::Kuca) return "Kuća";
    return entrance.kind == PlaceKind::Stan ? "Stan" : Poi::Label(entrance.kind);
}

Explanation DescribeEntrance(const EnterDoor& entrance, std::string_view key, const std::string& press) {
    return {fmt::format("Ulaz u zgradu: {}. {}", NameOf(entrance), WhatIsInside(entrance.kind, key)),
            press + " da uđeš. Izlaz je na vratima unutra."};
}

std::string HowToDrive(std::string_view key, const std::string& press) {
    // Without a licence the answer leaves out the key and any advice to come nearer, since `press`
    // isn't used.
    if (!Autoskola::Licensed()) {
        return "Za vožnju trebaš vozačku dozvolu (autoškola u gradu). Samo auto autoškole smiješ voziti na ispitu.";
    }
    return fmt::format("{} da uđeš. Vozi W A S D, Shift = brže; {} za izlaz.", press, key);
}

}  // namespace

Explanation Describe(const Interactable& thing, std::string_view key, float distance) {
    const std::string press = fmt::format("{}pritisni {}", Approach(distance), key);
    if (const auto* door = dynamic_cast<const Door*>(&thing)) return DescribeDoor(*door, press);
    if (const auto* pickup = dynamic_cast<const Pickup*>(&thing)) {
        // An item id missing from the table doesn't end the search: the pickup goes on through the
        // tests below and can still get the general answer at the end.
        if (const ItemDef* item = ItemDB::Find(pickup->itemId)) return DescribeItem(*item, pickup->amount, press);
    }
    if (const auto* entrance = dynamic_cast<const EnterDoor*>(&thing)) return DescribeEntrance(*entrance, key, press);
    if (const auto* clerk = dynamic_cast<const Clerk*>(&thing)) {
        return {fmt::format("Osoba: {}.", clerk->title), fmt::format("{} za razgovor ({}).", press, clerk->Prompt())};
    }
    if (dynamic_cast<const ExitDoor*>(&thing)) return {"Izlaz iz zgrade.", press + " da izađeš napolje."};
    if (dynamic_cast<const Drivable*>(&thing)) return {"Vozilo.", HowToDrive(key, press)};
    return {thing.Prompt() + ".", press + "."};
}

Explanation DescribeNothing() {
    return {"U blizini nema ničega s čim možeš raditi.",
            "Šetaj (W A S D), pogledaj okolo mišem. Predmeti slabo svijetle, a ljudi s uzvičnikom (!) daju poslove."};
}

}  // namespace mt
