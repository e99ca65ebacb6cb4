/*
 * Operates the settings panel on a bare canvas, without a game scene, and compares what it shows
 * with Settings, Controls and Preferences. A change reaches Settings at once, but Preferences only
 * when the panel is left.
 */
#include "game/interface/menu/settings_panel.h"

#include "engine/app/preferences.h"
#include "engine/input/input_feed.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/interface/kit/ui_kit.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

class SettingsPanelTest : public testing::Test {
protected:
    // No frame follows the one that takes the key, so the caller can still ask whether that key
    // also counted as a press in the game.
    void Rebind(std::string_view label, Key key) {
        Click(app, *FindByText<Button>(label));
        EXPECT_TRUE(IsShowing("… pritisni tipku …"));
        InputFeed::Tap(key);
        app.Step();
        EXPECT_FALSE(IsShowing("… pritisni tipku …"));
    }

    TestApp app;
    int closed = 0;
    Ref<SettingsPanel> panel = SettingsPanel::Open(UiKit::MakeCanvas("canvas", 0), [this] { ++closed; });
};

}  // namespace

TEST_F(SettingsPanelTest, ChangesApplyAtOnceAndTheBackButtonSavesThem) {
    EXPECT_TRUE(IsShowing("● Srednja"));
    Click(app, *FindByText<Toggle>("Magla"));
    ClickText(app, "75%");
    EXPECT_FALSE(Settings::Fog);
    EXPECT_TRUE(IsShowing("● 75%"));
    EXPECT_FALSE(IsShowing("● Srednja"));

    ClickText(app, "Zvuk");
    // A click lands on the slider's middle, hence one half.
    Click(app, *FindByText<Slider>("Muzika"));
    EXPECT_NEAR(Settings::VolMusic, 0.5f, 0.01f);
    // The fallback of -1 comes back, so nothing has been stored yet.
    EXPECT_EQ(Preferences::GetInt("magla", -1), -1);

    ClickText(app, "NAZAD");
    EXPECT_EQ(Preferences::GetInt("magla", -1), 0);
    EXPECT_EQ(Preferences::GetInt("kvalitet", -1), 3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel);
}

TEST_F(SettingsPanelTest, TheKeyThatAnswersARebindNeverReachesTheGame) {
    ClickText(app, "Kontrole");
    Rebind("Skok", Key::E);
    EXPECT_TRUE(IsShowing("Tipka E je već zauzeta za „Interakcija“. Odaberi drugu."));
    EXPECT_FALSE(Controls::Pressed("interakcija"));

    // For other actions Escape calls the rebinding off and must not open the pause menu as well.
    Rebind("Skok", Key::Escape);
    EXPECT_EQ(Settings::Binding("skok"), Key::Space);
    EXPECT_FALSE(Controls::Pressed("pauza"));

    // For the pause itself Escape is a key like others. P goes first, so that Escape has a binding
    // to change.
    for (const Key key : {Key::P, Key::Escape}) {
        Rebind("Pauza", key);
        EXPECT_EQ(Settings::Binding("pauza"), key);
        EXPECT_FALSE(Controls::Pressed("pauza"));
    }

    Rebind("Lampa", Key::L);
    EXPECT_GT(FindByText<ScrollView>("Lampa")->Scrolled(), 0);
    ClickText(app, "Vrati zadane tipke");
    EXPECT_EQ(Settings::Binding("moc_lampa"), Key::F);
}

// 3840x600 is too low, the double counts once and 1280x720 comes fifth. 1600x900 and 1200x1200
// both have 1,440,000 pixels; the wider goes first.
TEST(OfferedResolutions, AreTheFourLargestOfAtLeast720Lines) {
    const std::vector<Int2> modes{{1280, 720}, {1920, 1080}, {1920, 1080}, {3840, 600},
                                  {1600, 900}, {1200, 1200}, {2560, 1440}};
    EXPECT_EQ(SettingsPanel::OfferedResolutions(modes),
              (std::vector<Int2>{{2560, 1440}, {1920, 1080}, {1600, 900}, {1200, 1200}}));
}

}  // namespace mt
