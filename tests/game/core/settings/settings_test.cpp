#include "game/core/settings/settings.h"

#include <gtest/gtest.h>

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
    Settings::InvertY = true;
    Settings::OnlineName = "Šejla";
    Settings::RenderScale = 0.75f;
    Settings::SetBinding("skok", Key::Digit4);
    Settings::SetQuality(0);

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
    EXPECT_EQ(Preferences::GetInt("tipka_skok"), 44);
    EXPECT_EQ(Settings::Conflict("moc_nevidljivost", Key::Digit4).value().id, "skok");
    Settings::ResetBindings();
    EXPECT_FALSE(Settings::Conflict("moc_nevidljivost", Key::Digit4));
}

TEST(Settings, AnOldBlurryRenderScaleIsRaisedOnADesktop) {
    Preferences::SetFloat("rezolucija", 0.8f);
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
    for (const int number : {-1, 0, static_cast<int>(Key::Count), 99999}) {
        Preferences::SetInt("tipka_skok", number);
        Settings::Load();
        EXPECT_EQ(Settings::Binding("skok"), Key::Space) << number;
    }
}

TEST(Controls, AHugeStoredSensitivityStillTurnsTheViewByANumber) {
    Preferences::SetFloat("osjetljivost", 3e38f);
    Settings::Load();
    Controls::TouchLook = {30, 0};
    EXPECT_TRUE(std::isfinite(Controls::Look().x));
}

TEST(Controls, ATouchPressCountsForExactlyOneFrame) {
    TestApp app;
    app.Step();
    EXPECT_FALSE(Controls::Pressed("skok"));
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
    InputFeed::SetStick(PadStick::Left, {0.1f, 0});
    Controls::TouchMove = {0, -0.04f};
    app.Step();
    EXPECT_LT(Distance(Controls::Move(), Vec2{0.707f, 0.707f}), 0.001f);
    EXPECT_TRUE(Controls::Held("sprint"));

    InputFeed::SetStick(PadStick::Left, {-0.5f, 0});
    app.Step();
    EXPECT_EQ(Controls::Move(), Vec2(-0.5f, 0));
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
    EXPECT_EQ(Controls::Look(), Vec2(3, 0));
    Cursor::Lock();
    EXPECT_TRUE(Controls::Pressed("napad"));
    EXPECT_EQ(Controls::Look(), Vec2(5, -2));

    InputFeed::SetButton(MouseButton::Left, false);
    InputFeed::ConnectGamepad(true);
    app.Step();
    InputFeed::SetButton(MouseButton::Left, true);
    app.Step();
    EXPECT_FALSE(Controls::Pressed("napad"));
}

}  // namespace
}  // namespace mt
