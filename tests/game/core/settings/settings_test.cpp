/*
 * Checks settings and controls from both ends: stored preferences are loaded, limited and passed
 * on to Quality, and simulated keys, mouse, gamepad and touch are read back through Controls. All
 * these classes keep static state, so a test sets the values it relies on. Input from devices is
 * seen only after the app has taken a step, whereas the touch stick and touch look are plain
 * fields that take effect at once.
 */
#include "game/core/settings/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "engine/app/platform.h"
#include "engine/app/preferences.h"
#include "engine/graphics/quality.h"
#include "engine/input/input_feed.h"
#include "game/core/settings/controls.h"
#include "support/test_app.h"

namespace mt {
namespace {

TEST(Settings, WhatIsSavedComesBackInTheNextRun) {
    Settings::Load();
    // Plain assignments, with no call to save them; they must be stored by the Set calls that
    // follow.
    Settings::InvertY = true;
    Settings::OnlineName = "Šejla";
    Settings::RenderScale = 0.75f;
    Settings::SetBinding("skok", Key::Digit4);
    Settings::SetQuality(0);

    // Overwrites the fields in memory, so that only values read back from the preferences can pass
    // the checks below.
    Settings::InvertY = false;
    Settings::Fog = true;
    Settings::OnlineName = "";
    Preferences::Reload();
    Settings::Load();

    EXPECT_TRUE(Settings::InvertY);
    EXPECT_FALSE(Settings::Fog);
    EXPECT_EQ(Settings::OnlineName, "Šejla");
    EXPECT_EQ(Quality::Current().renderScale, 0.75f);
    EXPECT_EQ(Quality::Current().level, QualityLevel::Low);
    // The stored number is pinned, because a change to it would turn players' saved bindings into
    // other keys.
    EXPECT_EQ(Preferences::GetInt("tipka_skok"), 44);
    EXPECT_EQ(Settings::Conflict("moc_nevidljivost", Key::Digit4).value().id, "skok");
    Settings::ResetBindings();
    EXPECT_FALSE(Settings::Conflict("moc_nevidljivost", Key::Digit4));
}

TEST(Settings, AnOldBlurryRenderScaleIsRaisedOnADesktop) {
    Preferences::SetFloat("rezolucija", 0.8f);
    // The argument asks for touch controls but leaves the platform a desktop, so IsMobile holds
    // and the scale is still raised. A real phone keeps a scale below 1, as the next test shows.
    Platform::SetArguments({"igra", "--touch"});
    Settings::Load();
    EXPECT_EQ(Settings::RenderScale, 1);
    EXPECT_TRUE(Settings::IsMobile());
}

TEST(Settings, APhoneStartsLight) {
    Platform::SetKind(PlatformKind::Android);
    Settings::Load();
    EXPECT_EQ(Quality::Current().renderScale, 0.85f);
    EXPECT_EQ(Quality::Current().samples, 2);
    EXPECT_TRUE(Quality::Current().halfSizeTextures);
}

TEST(Settings, AStoredNumberThatNamesNoKeyLeavesTheDefault) {
    // Below the range, the value for no key, the first number past the end, and one far beyond it.
    for (const int number : {-1, 0, static_cast<int>(Key::Count), 99999}) {
        Preferences::SetInt("tipka_skok", number);
        Settings::Load();
        EXPECT_EQ(Settings::Binding("skok"), Key::Space) << number;
    }
}

TEST(Settings, StoredValuesKeepTheirMeaningWithinWhatKeepsTheGameUsable) {
    // Out of range does not mean the same for every key. Scales, volumes and sensitivity go to the
    // nearest limit: ui_skala gives 1.5 for 1e30 and 0.75 for -2. An unknown kvalitet or msaa
    // falls back instead, 99 to 1 and 1 << 20 to 4. For fps, 1 is raised to 10, while 0 and -1 are
    // kept as they are. A whole number stored where a fraction is usual still counts as that
    // number.
    const struct {
        std::string_view key;
        std::variant<int, float> stored;
        std::function<float()> loaded;
        float expected;
    } cases[] = {
        {"ui_skala", 1e30f, [] { return Settings::UiScale; }, 1.5f},
        {"ui_skala", -2.0f, [] { return Settings::UiScale; }, 0.75f},
        {"ui_skala", 1.2f, [] { return Settings::UiScale; }, 1.2f},
        {"ui_skala", 2, [] { return Settings::UiScale; }, 1.5f},
        {"osjetljivost", -1.0f, [] { return Settings::Sensitivity; }, 0.03f},
        {"osjetljivost", 1, [] { return Settings::Sensitivity; }, 0.6f},
        {"vol_glavna", 0, [] { return Settings::VolMaster; }, 0},
        {"vol_glavna", 0.0f, [] { return Settings::VolMaster; }, 0},
        {"vol_muzika", 7.0f, [] { return Settings::VolMusic; }, 1},
        {"vol_govor", -0.5f, [] { return Settings::VolVoice; }, 0},
        {"rezolucija", 40.0f, [] { return Settings::RenderScale; }, 1.5f},
        {"kvalitet", 99, [] { return float(Settings::Quality); }, 1},
        {"kvalitet", 3, [] { return float(Settings::Quality); }, 3},
        {"fps", 1, [] { return float(Settings::FpsLimit); }, 10},
        {"fps", 15, [] { return float(Settings::FpsLimit); }, 15},
        {"fps", 0, [] { return float(Settings::FpsLimit); }, 0},
        {"fps", -1, [] { return float(Settings::FpsLimit); }, -1},
        {"res_w", 1600, [] { return float(Settings::ResW); }, 1600},
        {"res_h", 900, [] { return float(Settings::ResH); }, 900},
        {"msaa", 1 << 20, [] { return float(Settings::Msaa); }, 4},
        {"msaa", 8, [] { return float(Settings::Msaa); }, 8},
    };
    for (const auto& [key, stored, loaded, expected] : cases) {
        Preferences::Reload();
        std::visit(
            [&](auto value) {
                // The kind is kept, because reading a key that was stored as the other kind is
                // part of what is tested.
                if constexpr (std::is_same_v<decltype(value), int>)
                    Preferences::SetInt(key, value);
                else
                    Preferences::SetFloat(key, value);
            },
            stored);
        // Set again for every case, so that a value loaded by an earlier one cannot pass for the
        // result of this one.
        Settings::UiScale = 1;
        Settings::Sensitivity = 0.15f;
        Settings::VolMaster = 0.8f;
        Settings::VolMusic = 0.6f;
        Settings::VolVoice = 0.8f;
        Settings::RenderScale = 1.25f;
        Settings::Quality = 1;
        Settings::FpsLimit = 60;
        Settings::Msaa = 4;
        Settings::ResW = Settings::ResH = 0;
        Settings::Load();
        EXPECT_EQ(loaded(), expected) << key;
    }
}

TEST(Controls, AHugeStoredSensitivityStillTurnsTheViewByANumber) {
    // Close to the largest float, so multiplying it by the 30 below would give infinity. The limit
    // has to be applied before the view is turned.
    Preferences::SetFloat("osjetljivost", 3e38f);
    Settings::Load();
    Controls::TouchLook = {30, 0};
    EXPECT_TRUE(std::isfinite(Controls::Look().x));
}

TEST(Controls, ATouchPressCountsForExactlyOneFrame) {
    TestApp app;
    app.Step();
    EXPECT_FALSE(Controls::Pressed("skok"));
    // A touch lies between frames: it shows from the next step on, to everyone who asks during
    // that frame, and is gone one step later. It never counts as held.
    Controls::PressFromTouch("skok");
    EXPECT_FALSE(Controls::Pressed("skok"));
    app.Step();
    EXPECT_TRUE(Controls::Pressed("skok"));
    EXPECT_TRUE(Controls::Pressed("skok"));
    EXPECT_FALSE(Controls::Held("skok"));
    app.Step();
    EXPECT_FALSE(Controls::Pressed("skok"));
}

TEST(Controls, SticksOutsideTheirDeadZoneOverrideTheKeys) {
    TestApp app;
    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::D);
    InputFeed::KeyDown(Key::RightShift);
    InputFeed::ConnectGamepad(true);
    // Both sticks are off centre but inside their dead zones, so the keys decide. W and D together
    // give a diagonal of length 1, which is 0.707 each way, not 1 and 1.
    InputFeed::SetStick(PadStick::Left, {0.1f, 0});
    Controls::TouchMove = {0, -0.04f};
    app.Step();
    EXPECT_LT(Distance(Controls::Move(), Vec2{0.707f, 0.707f}), 0.001f);
    EXPECT_TRUE(Controls::Held("sprint"));

    // Now outside the dead zone, the stick replaces the keys, although these are still down.
    InputFeed::SetStick(PadStick::Left, {-0.5f, 0});
    app.Step();
    EXPECT_EQ(Controls::Move(), Vec2(-0.5f, 0));
    // The touch stick in turn goes before the gamepad's, and needs no step to be read.
    Controls::TouchMove = {0, -0.3f};
    EXPECT_EQ(Controls::Move(), Controls::TouchMove);
}

TEST(Controls, TheMouseActsOnlyWhileLockedAndYieldsTheAttackToAGamepad) {
    TestApp app;
    Settings::Sensitivity = 0.5f;
    Settings::InvertY = true;
    InputFeed::MoveMouseBy({10, 4});
    InputFeed::SetButton(MouseButton::Left, true);
    app.Step();
    EXPECT_FALSE(Controls::Pressed("napad"));
    Controls::TouchLook = {4, 0};
    // Touch turns the view without a locked cursor: 4 × 0.5 for the sensitivity, and half as much
    // again, is 3.
    EXPECT_EQ(Controls::Look(), Vec2(3, 0));
    Cursor::Lock();
    EXPECT_TRUE(Controls::Pressed("napad"));
    // The mouse's movement from the same frame: 10 × 0.5 = 5 across and 4 × 0.5 = 2, turned
    // negative by InvertY. The 3 from the touch is no longer in it.
    EXPECT_EQ(Controls::Look(), Vec2(5, -2));

    // Released for a frame first, so that the next press is a new one and only the gamepad can be
    // why it does not count.
    InputFeed::SetButton(MouseButton::Left, false);
    InputFeed::ConnectGamepad(true);
    app.Step();
    InputFeed::SetButton(MouseButton::Left, true);
    app.Step();
    EXPECT_FALSE(Controls::Pressed("napad"));
}

}  // namespace
}  // namespace mt
