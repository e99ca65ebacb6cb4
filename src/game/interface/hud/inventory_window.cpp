/*
 * Builds the inventory window with its three tabs: items, skills and the character sheet. Nothing
 * in it updates in place: the rows are drawn once from `GameState`, and a click that changes
 * something opens the whole window again on the same tab, which reads the state afresh. The button
 * callbacks therefore hold the `Hud`, which outlasts a rebuild, and copies of ids, but no widget
 * of the window they replace.
 */
#include <fmt/format.h>

#include <array>

#include "engine/base/text.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/core/state/skill_db.h"
#include "game/interface/hud/hud.h"
#include "game/interface/kit/horns_switch.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

/// By `InventoryTab`.
constexpr std::string_view Tabs[] = {"Predmeti", "Vještine", "Moj lik"};

// Plain text: the keys, seconds and multiples are written by hand, so a change to a power has to
// be repeated here.
constexpr std::array PowerNotes{
    "1 — HAKER: ometa stražara 4 s, na daljinu probija elektronske brave i pali generatore.",
    "2 — BRZINA: 6 s brže kretanje, duplo brži udarci i dupli skok.",
    "3 — UM (IQ): vrijeme se usporava, neprijatelji se označe i dobiješ najbolji plan u sekundi.",
    "Q — VATRENA KUGLA (glavna moć): šteta i gorenje.  R — VATRENI KRUG: eksplozija oko tebe.",
    "Pasivno — VATRENI ŠTIT: kad te neko udari, vatra ga odbije i primiš manje štete.",
};

constexpr Vec2 SwatchSize{28, 28};
constexpr int SecondsPerMinute = 60;

void AddItemRow(Hud& hud, Widget& list, const ItemDef& item, int count) {
    Widget& row = UiKit::HBox(list, 10);
    row.Add<Image>("ikona", item.color).Prefer(SwatchSize).SetMinimum(SwatchSize);

    // With both buttons a row takes 28 + 540 + 2 × 110 = 788 units before its gaps, out of the
    // window's 920.
    Widget& text = UiKit::VBox(row, 2).PreferWidth(540);
    UiKit::Label(text, fmt::format("{}  x{}", item.name, count));
    UiKit::Label(
        text,
        fmt::format("{} · {} kg · vrijednost {} — {}", item.type, Text::Fixed(item.weight, 1), item.value, item.desc),
        15, UiKit::Muted);

    // `act` is a plain function pointer, so an action must take the item's id and return the text
    // to show; an empty text shows no note. The window is reopened whatever the outcome, which
    // brings the counts and the total weight up to date.
    const auto addButton = [&](std::string_view caption, std::string (*act)(std::string_view)) -> Button& {
        const auto onClick = [&hud, id = item.id, act] {
            hud.Notify(act(id));
            hud.OpenInventory(InventoryTab::Items);
        };
        return UiKit::Btn(row, caption, onClick, 110, 36);
    };
    if (item.usable) addButton("Koristi", GameState::UseItem);
    addButton("Odbaci", GameState::DropItem).SetAvailable(item.CanDrop());
}

void AddItems(Hud& hud, Widget& list) {
    const std::string weight = Text::Fixed(GameState::InventoryWeight(), 1);
    UiKit::Label(list, fmt::format("Težina: {} / {} kg", weight, GameState::MaxWeight), 16, UiKit::Muted);
    if (GameState::Inventory.empty()) {
        UiKit::Label(list, "Inventar je prazan. Predmeti u svijetu slabo svijetle — priđi i pritisni E.", 18,
                     UiKit::Muted);
    }
    for (const auto& [id, count] : GameState::Inventory) AddItemRow(hud, list, ItemDB::Get(id), count);
}

void AddSkill(Hud& hud, Widget& list, const SkillDef& skill) {
    const bool held = GameState::HasSkill(skill.id);
    const auto unlock = [&hud, id = skill.id] {
        // Only a successful unlock redraws the tab; otherwise the click changes nothing on screen.
        if (GameState::UnlockSkill(id)) hud.OpenInventory(InventoryTab::Skills);
    };
    // A skill already held stays available so that it isn't shown like one that is out of reach;
    // the tick tells it from one that can be unlocked now.
    UiKit::Btn(list, fmt::format("{}{} — {}", held ? "✔ " : "", skill.name, skill.desc), unlock, 800, 40, 17)
        .SetAvailable(held || GameState::CanUnlock(skill.id));
}

void AddSkills(Hud& hud, Widget& list) {
    UiKit::Label(list, fmt::format("Bodovi vještina: {} (dobijaš ih novim nivoom)", GameState::SkillPoints), 19,
                 UiKit::Red);
    std::string_view branch;
    for (const SkillDef& skill : SkillDB::Skills()) {
        // `std::exchange` returns the branch of the skill before, so a heading appears wherever
        // the branch changes: A, A, B gives headings above the first and third. Skills of one
        // branch must stand together in `SkillDB`, or its heading is repeated.
        if (std::exchange(branch, skill.branch) != skill.branch) UiKit::Label(list, branch, 18, UiKit::Muted);
        AddSkill(hud, list, skill);
    }
}

std::vector<std::string> CharacterFacts() {
    const auto whole = [](float value) { return Text::Fixed(value, 0); };
    return {
        fmt::format("Zdravlje: {} / {}", whole(GameState::Health), whole(GameState::MaxHealth())),
        fmt::format("Izdržljivost: {}", whole(GameState::MaxStamina())),
        fmt::format("Nivo: {}   Iskustvo: {} / {}", GameState::Level, GameState::Xp, GameState::XpForNext()),
        fmt::format("Brzina kretanja: {}%", whole(GameState::SpeedMultiplier() * 100)),
        fmt::format("Šteta udarca: {}", whole(GameState::AttackDamage())),
        "Otkrivene lokacije: " + (GameState::Discovered.empty() ? "—" : Text::Join(GameState::Discovered, ", ")),
        fmt::format("Poglavlje: {}", GameState::Chapter),
        fmt::format("Vrijeme igranja: {} min", Text::Fixed(std::trunc(GameState::PlayTime / SecondsPerMinute), 0)),
    };
}

void AddCharacterSheet(Hud& hud, Widget& list) {
    UiKit::Label(list, "Orvan Dolmavić — „ZIRKO“", 24);
    for (const std::string& fact : CharacterFacts()) UiKit::Label(list, fact, 19);
    // Before the player has spawned there is no animation to hand over, so the switch gets null.
    AddHornsSwitch(list, hud.player ? hud.player->Anim.Get() : nullptr,
                   [&hud] { hud.OpenInventory(InventoryTab::Character); });
    UiKit::Label(list, "SUPER MOĆI (troše energiju — narandžasta traka):", 18, UiKit::Red);
    for (const char* note : PowerNotes) UiKit::Label(list, note, 16, UiKit::Muted);
}

}  // namespace

void Hud::OpenInventory(InventoryTab tab) {
    Widget& content = OpenWindow("inventory", {920, 620}, "INVENTAR");
    // The tab's index is cast straight to `InventoryTab`, so `Tabs` and the enum must keep the
    // same order.
    const auto open = [this](size_t index) { OpenInventory(static_cast<InventoryTab>(index)); };
    UiKit::Tabs(content, Tabs, static_cast<size_t>(tab), open, 200);
    Widget& list = UiKit::ScrollArea(content, 430);
    switch (tab) {
        case InventoryTab::Items: AddItems(*this, list); break;
        case InventoryTab::Skills: AddSkills(*this, list); break;
        case InventoryTab::Character: AddCharacterSheet(*this, list); break;
    }
    AddCloseButton(content, "Zatvori (TAB)", 220);
}

}  // namespace mt
