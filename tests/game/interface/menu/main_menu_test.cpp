/*
 * Walks through the main menu by its captions and checks what each save slot shows and loads.
 * Saves are written to real slots before the menu scene is loaded, since the menu reads them as it
 * opens. The game scene is replaced by an empty one, so entering it can be checked by scene name
 * and game state without building the world.
 */
#include <cmath>

#include "engine/base/files.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/characters/body/horns.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/scenes.h"
#include "game/core/state/game_state.h"
#include "game/multiplayer/net.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

class MainMenuTest : public testing::Test {
protected:
    MainMenuTest() {
        Boot::EnsureInit();
        DefineScenes();
        // Has to follow DefineScenes(), so that the empty scene takes the place of the real one.
        Scene::Define(GameScene, [] {});
    }

    void OpenMenu() {
        Scene::Load(MenuScene);
        app.Step(2);
    }

    static void SaveWithMoney(int slot, int money) {
        GameState::Money = money;
        ASSERT_TRUE(GameState::Save(slot, {}, 0));
        // Resets the state after saving, so that the amount can only reappear through a load.
        GameState::NewGame();
    }

    TestApp app;
};

}  // namespace

TEST_F(MainMenuTest, WithoutASaveOnlyANewGameCanBeStarted) {
    OpenMenu();
    ClickText(app, "UČITAJ POZICIJU");
    for (const char* caption : {"NASTAVI IGRU", "INVENTAR", "MISIJE", "Pozicija 3 — prazno"}) {
        EXPECT_FALSE(IsAvailable(caption)) << caption;
    }

    // An amount that a new game must replace, which shows that the state is really reset.
    GameState::Money = 7;
    ClickText(app, "NOVA IGRA");
    EXPECT_EQ(Scene::CurrentName(), GameScene);
    EXPECT_EQ(GameState::Money, 100);
}

TEST_F(MainMenuTest, ASaveIsSummarisedAndContinued) {
    GameState::Inventory["osigurac"] = 2;
    SaveWithMoney(2, 555);
    OpenMenu();
    ClickText(app, "INVENTAR");
    EXPECT_TRUE(IsShowing(" x2"));
    ClickText(app, "MISIJE");
    EXPECT_TRUE(IsShowing(QuestDB::Get("glavna_1").name + " — Dostupna"));
    // A locked quest is listed without giving away its name.
    EXPECT_TRUE(IsShowing("• ??? — Nije otključana"));

    ClickText(app, "NASTAVI IGRU");
    EXPECT_EQ(Scene::CurrentName(), GameScene);
    EXPECT_EQ(GameState::Money, 555);
}

TEST_F(MainMenuTest, ASaveIsShownAsItWouldLoad) {
    // Holds a negative count, an unknown item, a repeated item, a repeated quest and a level below
    // 1. A load drops the first two, lets the last entry of a repeated key win and raises the
    // level to 1.
    SaveData saved{.inventory = {{"zavoj", 1}, {"voda", 1}, {"sok", -5}, {"nema_ga", 2}, {"baterija", 2}, {"voda", 3}},
                   .quests = {{"glavna_1", "Aktivna"}, {"glavna_1", "Zavrsena"}},
                   .level = -1};
    const std::string stamp = "29.12.2026, 10:00 — ponedjeljak";
    ASSERT_EQ(Files::Write(GameState::SlotPath(1), SaveFormat::Encode(saved, stamp, 1)), "");
    OpenMenu();
    ClickText(app, "UČITAJ POZICIJU");
    EXPECT_TRUE(IsShowing("Pozicija 1 — 29.12.2026, 10:00 — · nivo 1"));
    ClickText(app, "INVENTAR");
    EXPECT_TRUE(IsShowing("(29.12.2026, 10:00 —)."));
    // In saved order, each once with the count that a load gives it.
    float above = INFINITY;
    // The y axis points up, so each line must lie lower than the one before. Water was saved as 1
    // and later as 3: it keeps its first place in the list but takes the count of 3.
    for (const char* line : {"Sanitetski paket x1", "Flaša vode x3", "Baterija x2"}) {
        ASSERT_TRUE(IsShowing(line));
        const float y = FindText(line)->ScreenBounds().Center().y;
        EXPECT_LT(y, above) << line;
        above = y;
    }
    EXPECT_FALSE(IsShowing("Flaša vode x1"));
    EXPECT_FALSE(IsShowing(" x-5"));
    ClickText(app, "MISIJE");
    EXPECT_TRUE(IsShowing(QuestDB::Get("glavna_1").name + " — " + QuestDB::StateName(QuestState::Zavrsena)));
}

TEST_F(MainMenuTest, ASlotDamagedSinceTheMenuOpenedIsReportedAndNotLoaded) {
    SaveWithMoney(1, 555);
    OpenMenu();
    // The menu still offers the slot from its earlier reading, so the damage comes to light only
    // on the click.
    ASSERT_EQ(Files::Write(GameState::SlotPath(1), "{"), "");
    ClickText(app, "MISIJE");
    // No way back on show means that the panel never opened.
    EXPECT_FALSE(IsShowing("Nazad"));
    ClickText(app, "NASTAVI IGRU");
    EXPECT_TRUE(IsShowing("Greška pri učitavanju"));
    EXPECT_EQ(Scene::CurrentName(), MenuScene);
}

TEST_F(MainMenuTest, AWelcomeFromAHostEntersTheGameWithTheLatestSave) {
    SaveWithMoney(3, 42);
    OpenMenu();
    // Raised by hand in place of a real connection; the scene has changed after the next step.
    Net::ConnectionOk.Raise();
    app.Step();
    EXPECT_EQ(Scene::CurrentName(), GameScene);
    EXPECT_EQ(GameState::Money, 42);
}

TEST_F(MainMenuTest, TheCharacterPanelBringsTheCameraCloseAndFlipsTheHorns) {
    OpenMenu();
    const auto settledDistance = [&] {
        // Four seconds let the camera finish its move; the distance is then measured on the ground
        // from the origin.
        app.RunFor(4);
        return Length(Flat(Camera::Main()->Position()));
    };
    ClickText(app, "MOJ LIK");
    EXPECT_NEAR(settledDistance(), 2.4f, 0.05f);

    // The starting value is read rather than assumed, so the test holds whichever way the setting
    // stands.
    const bool horns = Horns::Enabled();
    ClickText(app, "Rogovi: ");
    EXPECT_NE(Horns::Enabled(), horns);
    EXPECT_TRUE(IsShowing(horns ? "Rogovi: ISKLJUČENI" : "Rogovi: UKLJUČENI"));

    ClickText(app, "Nazad");
    EXPECT_NEAR(settledDistance(), 5.4f, 0.05f);
}

}  // namespace mt
