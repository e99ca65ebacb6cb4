/*
 * Builds the pause menu, the save slots, the settings, the death screen, a document reader and the
 * intro card. Each window is put together on opening, and its buttons either call the game
 * controller or open another of the Hud's windows. Going back from the slots or the settings means
 * opening the pause menu again, as no earlier window is remembered here.
 */
#include <fmt/format.h>

#include "engine/app/application.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/message_feed.h"
#include "game/interface/kit/fade_out.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/menu/settings_panel.h"

namespace mt {
namespace {

constexpr float IntroSeconds = 3.5f;
constexpr float IntroFadeSeconds = 2;

std::string DescribeSlot(int slot, const SlotInfo& info) {
    // Only a slot that reads well has its data looked into. The level is taken from the data as
    // GameState would load it, not straight from the file's contents.
    if (info.ok) {
        return fmt::format("Pozicija {} — {} (nivo {})", slot, SaveFormat::ShownTimestamp(info.timestamp),
                           GameState::AsLoaded(*info.data).level);
    }
    return fmt::format("Pozicija {} — {}", slot, info.exists ? info.error : "prazno");
}

}  // namespace

void Hud::OpenPause() {
    Widget& content = OpenWindow("pause", {460, 600}, "PAUZA");
    UiKit::Btn(content, "NASTAVI", [this] { Close(); });
    UiKit::Btn(content, "SAČUVAJ IGRU", [this] { OpenSlots(true); });
    UiKit::Btn(content, "UČITAJ POZICIJU", [this] { OpenSlots(false); });
    UiKit::Btn(content, "INVENTAR", [this] { OpenInventory(); });
    UiKit::Btn(content, "MISIJE", [this] { OpenJournal(); });
    UiKit::Btn(content, "POSTAVKE", [this] { OpenSettings(); });
    UiKit::Btn(content, "GLAVNI MENI", [this] { game->GoToMenu(); });
    UiKit::Btn(content, "IZLAZ IZ IGRE", [] { Application::Quit(); });
}

void Hud::OpenSettings() {
    SettingsPanel::Open(OpenOverlay("settings", "postavke"), [this] { OpenPause(); });
}

void Hud::OpenSlots(bool saving) {
    Widget& content = OpenWindow("slots", {640, 460}, saving ? "SAČUVAJ IGRU" : "UČITAJ POZICIJU");
    for (int slot = 1; slot <= GameState::SaveSlots; ++slot) {
        const SlotInfo info = GameState::ReadSlot(slot);
        // Captures by value, since the click comes long after the loop's variables are gone.
        const auto choose = [this, slot, saving] {
            if (!saving) return game->LoadSlot(slot);
            game->SaveToSlot(slot);
            // Opens the list again so that every slot is read anew and the caption tells of the
            // save just made.
            OpenSlots(true);
        };
        // Saving may go to any slot, even an empty or unreadable one, but only a slot that reads
        // well can be loaded.
        UiKit::Btn(content, DescribeSlot(slot, info), choose, 580).SetAvailable(saving || info.ok);
    }
    const auto back = [this] { OpenPause(); };
    UiKit::Btn(content, "Nazad", back, 200);
}

void Hud::ShowDeath() {
    Widget& content = OpenWindow("death", {540, 340}, "PAO SI…");
    UiKit::Label(content, "Morvena Trusa ne prašta. Ali još nije gotovo.", 19, UiKit::Muted);
    // Slots count from 1, so a result of 0 or less leaves out the loading button, and the player
    // still has the other two.
    if (const int slot = GameState::LatestSlot(); slot > 0) {
        UiKit::Btn(content, "Učitaj posljednju poziciju", [this, slot] { game->LoadSlot(slot); });
    }
    UiKit::Btn(content, "Probudi se ponovo u hali", [this] { game->Respawn(); });
    UiKit::Btn(content, "Glavni meni", [this] { game->GoToMenu(); });
}

void Hud::ShowDocument(std::string_view text) {
    Widget& content = OpenWindow("document", {720, 440}, "DOKUMENT");
    UiKit::Label(content, text);
    AddCloseButton(content);
}

void Hud::ShowIntro() {
    Image& card = UiKit::Panel(Root(), Colors::Black, "uvod");
    // The card covers the whole root, and would otherwise stand between the pointer and what lies
    // beneath until it is gone.
    card.takesPointer = false;
    UiKit::Label(card, "MORVENA TRUSA\n\nPoglavlje 1 — Buđenje\n\nGlava ti puca. Ne sjećaš se kako si dospio ovdje.",
                 28, UiKit::TextC, Align::Center)
        .Stretch();
    // Full for 3.5 seconds, then fading for 2, so the card removes itself after 5.5.
    FadeOut::Create(card, IntroSeconds, IntroFadeSeconds);  // The messages stand over it.
    _intro = card;
}

}  // namespace mt
