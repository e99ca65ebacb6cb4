/*
 * Fills the main menu's panel area with one window at a time: online play, save slots, the
 * character, summaries of the latest save, settings, credits or a message. Most openers call
 * Panel, which throws away the previous contents and returns an empty window in the right half for
 * them to fill, usually ending with AddCloseButton. The widgets are built from the saves as they
 * are at that moment and do not follow later changes. ClosePanel empties the area and takes the
 * camera back from the close view that MyCharacter asks for.
 */
#include <fmt/format.h>

#include "game/characters/body/character_anim.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/interface/kit/horns_switch.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/menu/main_menu.h"
#include "game/interface/menu/menu_backdrop.h"
#include "game/interface/menu/online_panel.h"
#include "game/interface/menu/settings_panel.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr std::array CreditLines{
    "MORVENA TRUSA: SELTAVINA",
    "Ideja, glavni lik i vlasnik projekta: Orvan Dolmavić „ZIRKO“",
    "Razvoj, kod, 3D svijet, zvuk i muzika: KodvikAI (saradnici projekta)",
    "Engine: Velmor 6 (ZRP)",
    "Svi zvukovi i muzika su originalni i generisani za ovu igru.",
    "Hvala što igraš.",
};

// Three outcomes: a readable save gives its time and level, a slot with an error gives that error,
// and one with neither counts as empty. The data is touched only when ok is set. The level goes
// through AsLoaded, as the item counts in ListItems do, so the caption agrees with what loading
// would give.
std::string Describe(const SlotInfo& slot) {
    if (slot.ok)
        return fmt::format("{} · nivo {}", SaveFormat::ShownTimestamp(slot.timestamp),
                           GameState::AsLoaded(*slot.data).level);
    return slot.error.empty() ? "prazno" : slot.error;
}

/// In saved order, with the counts that a load would give them.
void ListItems(Widget& list, const SaveData& data) {
    const std::vector<KV> inventory = GameState::AsLoaded(data).inventory;
    if (inventory.empty()) UiKit::Label(list, "Prazno.", 18);
    for (const auto& [id, count] : inventory)
        UiKit::Label(list, fmt::format("• {} x{}", ItemDB::Find(id)->name, count), 19);
}

void ListQuests(Widget& list, const SaveData& data) {
    // Walks the fixed quest order, not the save, so each quest in that order gets a line whatever
    // its state.
    for (const std::string_view id : QuestDB::Order) {
        const QuestState state = GameState::SavedQuest(data, id);
        // A locked quest keeps its line and its state but not its title, so the list gives nothing
        // away.
        const std::string name = state == QuestState::Zakljucana ? "???" : QuestDB::Get(id).name;
        UiKit::Label(list, fmt::format("• {} — {}", name, QuestDB::StateName(state)), 19);
    }
}

}  // namespace

Widget& MainMenu::Panel(Vec2 size, std::string_view title, bool scroll) {
    _panel->Clear();
    // The anchors run from the middle of the area to its right edge, over the full height.
    Widget& half = UiKit::Rect(*_panel, "desno", {0.5f, 0}, {1, 1});
    Widget& content = UiKit::Window(half, size, title, scroll);
    // The dimming sets in gradually: a hard edge would run down the middle of the figure.
    half.Owner().GetInChildren<Image>()->texture = UiKit::Gradient(0, 1);
    return content;
}

void MainMenu::ClosePanel() {
    _panel->Clear();
    _backdrop->focusChar = false;
}

void MainMenu::AddCloseButton(Widget& content, std::string_view caption) {
    const auto close = [this] { ClosePanel(); };
    UiKit::Btn(content, caption, close, 200);
}

void MainMenu::Message(std::string_view title, std::string_view text) {
    Widget& content = Panel({480, 240}, title);
    UiKit::Label(content, text, 18);
    AddCloseButton(content, "U redu");
}

void MainMenu::Online() {
    // The scrolling window is needed: OnlinePanel::ShowStatus looks for a ScrollView above this
    // content and uses it without a test.
    Widget& content = Panel({620, 700}, "IGRAJ ONLINE", true);
    OnlinePanel::Fill(content, StartOnline);
    // Not AddCloseButton, because a connection begun from this panel has to be left before the
    // panel goes.
    const auto back = [this] {
        Net::Leave();
        ClosePanel();
    };
    UiKit::Btn(content, "Nazad", back, 200);
}

void MainMenu::Slots() {
    Widget& content = Panel({600, 380}, "UČITAJ POZICIJU");
    // Slots count from 1, and SaveSlots itself is included.
    for (int slot = 1; slot <= GameState::SaveSlots; ++slot) {
        const SlotInfo info = GameState::ReadSlot(slot);
        // The slot number is copied, since the loop variable is gone by the time the button is
        // pressed.
        const auto load = [this, slot] { Load(slot); };
        // A slot that cannot be loaded still gets its button, greyed out, with the reason in the
        // caption.
        UiKit::Btn(content, fmt::format("Pozicija {} — {}", slot, Describe(info)), load, 540).SetAvailable(info.ok);
    }
    AddCloseButton(content);
}

// Runs again from the horns switch to rebuild the window, so each step must bear repeating:
// focusChar is merely set again, and Panel clears the old contents first.
void MainMenu::MyCharacter() {
    _backdrop->focusChar = true;
    Widget& content = Panel({480, 470}, "MOJ LIK");
    UiKit::Label(content, "Orvan Dolmavić — „ZIRKO“", 24);
    UiKit::Label(content,
                 "Probudio se u napuštenoj hali na rubu Morvene Truse, bez sjećanja na to kako je tamo dospio. "
                 "Na majici mu piše ime mjesta koje ga ne pušta.",
                 17, UiKit::Muted);

    const auto attack = [this] { _backdrop->Orvan().DoAttack(); };
    const auto pickUp = [this] { _backdrop->Orvan().Use(); };
    Widget& gestures = UiKit::HBox(content);
    UiKit::Btn(gestures, "Udarac", attack, 140, 40);
    UiKit::Btn(gestures, "Podigni", pickUp, 140, 40);
    AddHornsSwitch(content, &_backdrop->Orvan(), [this] { MyCharacter(); });

    UiKit::Label(content,
                 "SUPER MOĆI: 1 Haker · 2 Brzina · 3 Um (IQ) · Q Vatrena kugla · R Vatreni krug · pasivno Vatreni štit",
                 15, UiKit::Muted);
    AddCloseButton(content);
}

void MainMenu::Summary(bool inventory) {
    const SlotInfo latest = LatestSave();
    // Without a usable save nothing is opened and the current panel stays as it is. The check also
    // guards the uses of latest.data below.
    if (!latest.ok) return;
    Widget& content = Panel({520, 460}, inventory ? "INVENTAR" : "MISIJE");
    const std::string source = fmt::format("Iz posljednje sačuvane pozicije ({}). Tokom igre: TAB / J.",
                                           SaveFormat::ShownTimestamp(latest.timestamp));
    UiKit::Label(content, source, 15, UiKit::Muted);
    Widget& list = UiKit::ScrollArea(content, 300);
    inventory ? ListItems(list, *latest.data) : ListQuests(list, *latest.data);
    AddCloseButton(content);
}

void MainMenu::OpenSettings() {
    // Panel is bypassed because the settings window covers the whole area and not just the right
    // half. It needs no close handler here, as it removes itself and skips an empty one.
    _panel->Clear();
    SettingsPanel::Open(*_panel, nullptr);
}

void MainMenu::Credits() {
    Widget& content = Panel({560, 460}, "ZASLUGE");
    for (const char* line : CreditLines) UiKit::Label(content, line, 18);
    AddCloseButton(content);
}

}  // namespace mt
