/*
 * Plays the HUD as a user does, by feeding keys and clicking texts, and reads the outcome from the
 * texts on show and from shared state such as `GameState`, `Settings`, `Clock` and `Cursor`. The
 * fixture gives each test its own session, already past the intro and with no window open. Keys
 * take effect when the game steps, so a press and a step go together. Some tests change the state
 * directly instead, to see that an open window follows it. The last ones check that markup in the
 * game's own texts is read, while markup in names, saves and chat is shown literally.
 */
#include "game/interface/hud/hud.h"

#include <gtest/gtest.h>

#include "engine/app/preferences.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/graphics/environment.h"
#include "engine/input/input_feed.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/activities/shops/pc.h"
#include "game/activities/shops/shop_ui.h"
#include "game/activities/vehicles/drivable.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/coach/mozak.h"
#include "game/multiplayer/net.h"
#include "support/game_session.h"
#include "support/peer.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

// The session is a member, so it is built before the constructor's body runs and ends with the
// test.
class HudTest : public testing::Test {
protected:
    HudTest() {
        game.Play();
        game.PassTheIntro();
    }

    // A tap only puts the key into the feed; the step is what lets the game act on it.
    void Press(Key key) {
        InputFeed::Tap(key);
        game.Step();
    }

    GameSession game;
};

// The order of the presses matters, since each starts from the window the last one left. Tab opens
// the inventory, J swaps it for the journal and a second J closes that. T does nothing here
// because the game is offline, and Escape opens the pause menu only when there is no window to
// close.
TEST_F(HudTest, MenuKeysSwapWindowsAndTheWorldWaitsBehindThem) {
    const struct {
        Key key;
        std::string_view open;
    } presses[] = {
        {Key::Tab, "inventory"}, {Key::J, "journal"}, {Key::J, ""},    {Key::T, ""}, {Key::Escape, "pause"},
        {Key::Tab, "inventory"}, {Key::Escape, ""},   {Key::M, "map"}, {Key::M, ""},
    };
    for (const auto& [key, open] : presses) {
        Press(key);
        EXPECT_EQ(game.Hud().OverlayName(), open);
        EXPECT_EQ(Clock::TimeScale(), open.empty() ? 1 : 0) << open;
        EXPECT_EQ(Cursor::IsLocked(), open.empty()) << open;
        EXPECT_EQ(game.Player().menuOpen, !open.empty()) << open;
    }
}

TEST_F(HudTest, OnlyThePauseKeyLeavesTheDeathWindowAndItsMenuStillLeadsOn) {
    // Damage equal to all the health left is deadly. The death window may take a while to come,
    // hence the wait.
    GameState::Damage(GameState::Health);
    ASSERT_TRUE(game.RunUntil([&] { return game.Hud().OverlayName() == "death"; }));
    Press(Key::M);
    EXPECT_EQ(game.Hud().OverlayName(), "death");

    Press(Key::Escape);
    EXPECT_FALSE(game.Hud().MenuOpen());
    // The first Escape only put the window away. The second must bring up a menu again, or a dead
    // player would have no way on.
    Press(Key::Escape);
    ClickText(game, "GLAVNI MENI");
    EXPECT_EQ(Scene::CurrentName(), MenuScene);
}

TEST_F(HudTest, ADialogueRunsItsActionsInOrderAndNeverPauses) {
    // Each action adds its word, so the finished string shows both that they ran and in which
    // order.
    std::string order;
    const Dialog dialog{
        {"start", {"Ko si ti?", {{"Niko.", "kraj", [&] { order += "first "; }}}}},
        {"kraj", {"Idi.", {{"Ostajem.", "start"}, {"Idem.", "nema", [&] { order += "second "; }}}}},
    };
    // The closing action must find the cursor locked again, which shows that the window had
    // already let go of the mouse.
    game.Hud().StartDialog("Čiča", dialog, "start", [&] { order += Cursor::IsLocked() ? "end" : "end too early"; });
    // Neither Escape nor another window's toggle may end a dialogue; only its choices do.
    Press(Key::Escape);
    game.Hud().Toggle("inventory");
    EXPECT_TRUE(IsShowing("ČIČA"));
    EXPECT_EQ(Clock::TimeScale(), 1);

    ClickText(game, "1. Niko.");
    ClickText(game, "2. Idem.");
    EXPECT_EQ(order, "first second end");
    EXPECT_FALSE(game.Hud().MenuOpen());
}

TEST_F(HudTest, OnlyTheLastSixNotesStayAndTheyFadeEvenWhilePaused) {
    game.Hud().OpenPause();
    // Seven notes for six places, so the first is pushed out by number and not by age. The others
    // are still there after 4.5 s and gone by 5.2 s, though game time stands still.
    for (int i = 1; i <= 7; ++i) GameState::Say("poruka " + std::to_string(i));
    game.RunFor(4.5f);
    EXPECT_FALSE(IsShowing("poruka 1"));
    EXPECT_TRUE(IsShowing("poruka 2"));
    game.RunFor(0.7f);
    EXPECT_FALSE(IsShowing("poruka"));
}

TEST_F(HudTest, MessagesStandOverEveryWindow) {
    const std::pair<std::string_view, std::function<void()>> windows[] = {
        {"map", [this] { game.Hud().OpenMap(); }},
        {"journal", [this] { game.Hud().OpenJournal(); }},
        {"pause", [this] { game.Hud().OpenPause(); }},
        {"aparat", ShopUi::Slot},
        {"salon", [] { ShopUi::CarShop("Auto salon Centar"); }},
        {"dialog",
         [this] {
             game.Hud().StartDialog("Mirza", {{"start", {.text = "Zdravo."}}});
         }},
    };
    for (const auto& [name, open] : windows) {
        open();
        GameState::Say("Izađi iz vozila za brzo putovanje.");
        game.Step();
        // Makes sure the window really is open, since a message over the bare world would prove
        // nothing.
        EXPECT_EQ(game.Hud().OverlayName(), name);
        EXPECT_TRUE(IsShowing("Izađi iz vozila za brzo putovanje.")) << name;
        game.Hud().Close();
        // The text is the same each time, so the old note gets time to go before the next window
        // is tried.
        game.RunFor(5);
    }
}

TEST_F(HudTest, TheInventoryUsesItemsAndUnlocksSkills) {
    GameState::AddItem("burek");
    // Tops the experience up to exactly 100, the edge of level 2. The counter then starts again at
    // 0 of 150 and one skill point is earned.
    GameState::AddXp(100 - GameState::Xp);
    GameState::Damage(50);
    EXPECT_TRUE(IsShowing("Nivo 2 · 0/150 XP  ·  100 KM  · 1 bod vještine (TAB)"));
    Press(Key::Tab);
    ClickText(game, "Koristi");
    EXPECT_EQ(GameState::Health, 95);
    EXPECT_TRUE(IsShowing("Iskorišteno: Burek"));
    EXPECT_TRUE(IsShowing("Inventar je prazan."));

    GameState::AddItem("paket");
    ClickText(game, "▸ Predmeti");
    // This item can be neither dropped nor used, unlike the burek before it.
    EXPECT_FALSE(IsAvailable("Odbaci"));
    EXPECT_FALSE(IsShowing("Koristi"));

    ClickText(game, "Vještine");
    // One skill cannot be picked even with a point in hand, while the other takes the point at
    // once.
    EXPECT_FALSE(IsAvailable("Lagan korak"));
    ClickText(game, "Oštro oko");
    EXPECT_TRUE(IsShowing("✔ Oštro oko"));
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(HudTest, TheOpenJournalFollowsTheQuestsAndTicksObjectivesInOrder) {
    Press(Key::J);
    EXPECT_FALSE(IsShowing("Put prema gradu"));
    GameState::SetQuest("sporedna_antene", QuestState::Aktivna);
    // The third aerial is done before the second. The list still stops at the second, and once
    // that is done the quest finishes without a further step for the third.
    GameState::SetFlag("antena_1");
    GameState::SetFlag("antena_3");
    EXPECT_TRUE(IsShowing("✔ Hakuj antenu u šumi"));
    EXPECT_TRUE(IsShowing("▸ Hakuj antenu na krovu"));
    GameState::SetFlag("antena_2");
    EXPECT_TRUE(IsShowing("[SPOREDNA] Oči na nebu — Završena"));
}

TEST_F(HudTest, OnlySoundSlotsLoadButAnySlotCanBeSavedOver) {
    ASSERT_EQ(Files::Write(GameState::SlotPath(2), "smeće"), "");
    // The stamp is shown up to its 19th character, counted in characters and not bytes, since the
    // dash takes three bytes in UTF-8. The last word is therefore missing from the list.
    ASSERT_EQ(Files::Write(GameState::SlotPath(3), SaveFormat::Encode({}, "29.12.2026, 10:00 — jučer", 1)), "");
    Press(Key::Escape);
    ClickText(game, "UČITAJ POZICIJU");
    EXPECT_FALSE(IsAvailable("Pozicija 1 — prazno"));
    EXPECT_FALSE(IsAvailable("Pozicija 2 — Datoteka je oštećena."));
    EXPECT_TRUE(IsShowing("Pozicija 3 — 29.12.2026, 10:00 — (nivo 1)"));
    ClickText(game, "Nazad");
    ClickText(game, "SAČUVAJ IGRU");
    // The damaged slot, which could not be loaded, can be written over and then counts as the
    // latest.
    ClickText(game, "Pozicija 2");
    EXPECT_TRUE(IsShowing("(nivo 1)"));
    EXPECT_EQ(GameState::LatestSlot(), 2);
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(HudTest, SettingsLeftWithEscapeAreKeptAndReachTheScene) {
    Press(Key::Escape);
    ClickText(game, "POSTAVKE");
    ClickText(game, "Kontrole");
    // Clicking the bound key starts waiting for a new one, so the next Escape belongs to the
    // rebinding and must not close the settings.
    ClickText(game, "W");
    Press(Key::Escape);
    EXPECT_EQ(game.Hud().OverlayName(), "settings") << "that key only cancels the rebinding";

    Settings::Fog = false;
    Press(Key::Escape);
    EXPECT_FALSE(game.Hud().MenuOpen());
    EXPECT_FALSE(Environment::Current().fog.enabled);
    // The default is 1, so a value that was never stored would fail here.
    EXPECT_EQ(Preferences::GetInt("magla", 1), 0);
}

TEST_F(HudTest, TheViewChosenInThePauseSettingsTakesEffectAtOnce) {
    Press(Key::Escape);
    ClickText(game, "POSTAVKE");
    ClickText(game, "Kontrole");
    Click(game, *FindByText<Toggle>("Pogled iz prvog lica (V)"));
    EXPECT_TRUE(Settings::FirstPerson);
    // Checked with the settings still open, so the view cannot be waiting for them to close.
    EXPECT_TRUE(game.Player().SeesThroughOwnEyes());

    Press(Key::Escape);
    Press(Key::V);
    EXPECT_FALSE(Settings::FirstPerson || game.Player().SeesThroughOwnEyes());
}

TEST_F(HudTest, TheLevelLineKeepsToOneLineWithSkillPointsToSpend) {
    GameState::Level = 12;
    GameState::Xp = 10450;
    GameState::Money = 125000;
    GameState::SkillPoints = 3;
    // The fields were set directly, which tells nobody; the HUD rewrites its line on this signal.
    GameState::StatsChanged.Raise();
    game.Step();
    // The name above is a single line, so its height serves as the measure for the level line.
    const float oneLine = FindText("ORVAN „ZIRKO“ DOLMAVIĆ")->ScreenBounds().height;
    EXPECT_NEAR(FindText("3 bod vještine (TAB)")->ScreenBounds().height, oneLine, 1);
}

TEST_F(HudTest, PowerCellsFollowTheKeysAndThePowers) {
    Settings::SetBinding("moc_brzina", Key::Digit9);
    game.Step();
    EXPECT_TRUE(IsShowing("[9] BRZINA\n35⚡"));
    Press(Key::Digit9);
    Press(Key::F);
    game.RunFor(1);
    // While the power runs, its cell shows the time left in place of the cost: 11.0 s after one
    // second, so about 12 s in all.
    EXPECT_TRUE(IsShowing("[9] BRZINA\n11.0s"));
    EXPECT_TRUE(IsShowing("UPALJ."));
}

/// Whether no text on show has a tag in it that a reader would see.
testing::AssertionResult ShowsNoTags() {
    // Returns the first offending text with the failure, so the message says where a tag got
    // through.
    for (const Ui::ShownText& shown : Ui::ShownTexts()) {
        for (const std::string_view tag : {"<b>", "</b>", "<color=", "</color>", "<size=", "</size>"}) {
            if (Text::Contains(shown.text, tag)) return testing::AssertionFailure() << "shown: " << shown.text;
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(HudTest, TheGamesOwnTextsHaveTheirTagsRead) {
    Mozak::On = true;
    // Being in a vehicle brings up the speed line, one more text to look at.
    Drivable::Registry.Find([](const Drivable& vehicle) { return !vehicle.broken; })->Enter(game.Player());
    game.RunFor(1);
    // These texts must be on show first, or the check for tags could pass with nothing to examine.
    for (const std::string_view shown : {" KM", "cilj je", " km/h", "MOJ CILJ:"}) EXPECT_TRUE(IsShowing(shown));
    EXPECT_TRUE(ShowsNoTags());

    game.Hud().OpenMap();
    game.Step();
    EXPECT_TRUE(IsShowing("Lokacija:"));
    EXPECT_TRUE(ShowsNoTags());

    Pc::Open();
    ClickText(game, "Šta trebam uraditi? (ciljevi)");
    EXPECT_TRUE(IsShowing("cilj je"));
    EXPECT_TRUE(ShowsNoTags());
}

TEST_F(HudTest, WhatAFileOrAStrangerWroteIsShownAsItStands) {
    // If these tags were read, the text would turn huge and red and the tags would vanish from it.
    const std::string Tagged = "<size=500><color=#ff0000>OGROMNO";
    const struct {
        std::string_view where;
        std::function<void(Hud&)> show;
        std::string shown;
    } cases[] = {
        {"a note that quotes a name", [&](Hud& hud) { hud.Notify("Ana: " + Tagged); }, "Ana: " + Tagged},
        {"the chat's own line", [&](Hud& hud) { hud.AddChat("", Tagged + " je u igri."); }, "» " + Tagged},
        {"the character sheet",
         [&](Hud& hud) {
             GameState::Discovered = {"Stara Hala", Tagged};
             hud.OpenInventory(InventoryTab::Character);
         },
         "Otkrivene lokacije: Stara Hala, " + Tagged},
    };
    for (const auto& [where, show, shown] : cases) {
        show(game.Hud());
        game.Step();
        ASSERT_TRUE(IsShowing(shown)) << where;
        // In the label's own size, on one line.
        auto& label = dynamic_cast<Label&>(*FindText(shown));
        // A size taken from the tag, or a wrap onto a second line, would make the label taller
        // than this.
        EXPECT_FLOAT_EQ(label.Size().y, label.Style().size * Font::LineHeight) << where;
    }
    EXPECT_TRUE(IsShowing("Poglavlje: 1"));
}

TEST_F(HudTest, ASavesTimeStampIsShownAsItStands) {
    ASSERT_EQ(Files::Write(GameState::SlotPath(1), SaveFormat::Encode({}, "<size=500><color=#ff0000>OGROMNO", 1)), "");
    Press(Key::Escape);
    ClickText(game, "UČITAJ POZICIJU");
    // The stamp is cut at 19 characters, in the middle of the second tag, and the level follows it
    // unharmed.
    const std::string shown = "Pozicija 1 — <size=500><color=#f (nivo 1)";
    ASSERT_TRUE(IsShowing(shown));
    auto& label = dynamic_cast<Label&>(*FindText(shown));
    EXPECT_FLOAT_EQ(label.Size().y, label.Style().size * Font::LineHeight);
}

TEST_F(HudTest, ChatIsShownLiterallyAndItsKeysStayInTheInput) {
    // Hosting starts before the launch, so the game comes up online; an empty string means that it
    // worked.
    ASSERT_EQ(Net::Host("<b>Ja", FreePort()), "");  // never the usual port, which another program may hold
    game.Launch();
    game.PassTheIntro();
    EXPECT_TRUE(IsShowing("ONLINE (domaćin) · 1 igrača: <b>Ja"));

    Press(Key::T);
    InputFeed::Type("<size=99>zdravo");
    // While a line is typed J is just a letter, so the journal must stay shut.
    Press(Key::J);
    EXPECT_TRUE(game.Player().menuOpen);
    Press(Key::Enter);
    EXPECT_TRUE(IsShowing("<b>Ja: <size=99>zdravo"));

    Press(Key::T);
    InputFeed::Type("ipak ne");
    // Escape drops the line unsent and gives the mouse back to the game, without opening the pause
    // menu.
    Press(Key::Escape);
    game.Step();
    EXPECT_FALSE(IsShowing("ipak ne"));
    EXPECT_FALSE(game.Hud().MenuOpen());
    EXPECT_TRUE(Cursor::IsLocked());

    Press(Key::T);
    // The death window opens over a chat line still being typed. Ending that line with Enter must
    // not lock the cursor under the window.
    game.Hud().ShowDeath();
    Press(Key::Enter);
    EXPECT_FALSE(Cursor::IsLocked()) << "the death window still needs it";
    EXPECT_EQ(Clock::TimeScale(), 1) << "online, a window does not pause";
}

}  // namespace
}  // namespace mt
