/*
 * Plays the game with fingers fed through InputFeed, and checks the stick's output in
 * Controls::TouchMove, the player's yaw and what the buttons do. A finger keeps the role it took
 * where it came down: stick on the left, view on the right, or a button. Touch and Lift let two
 * frames pass, while direct calls of InputFeed move several fingers within one frame.
 */
#include "game/interface/touch/touch_controls.h"

#include "engine/app/platform.h"
#include "engine/input/input_feed.h"
#include "engine/ui/label.h"
#include "game/core/flow/ads.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/interface/coach/mozak.h"
#include "game/interface/kit/ui_kit.h"
#include "support/game_session.h"
#include "support/on_a_phone.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

constexpr Vec3 Yard{2, 0.1f, -6};

/// Two pixels to a canvas unit.
constexpr Int2 Screen{2560, 1440};
constexpr Vec2 LeftThumb{700, 500};
// The screen's middle is at 1280, so this is only just in the right half.
constexpr Vec2 RightThumb{1300, 700};

// Bases are built before members, in the order they are listed, so OnAPhone is in force when the
// GameSession starts.
class Phone : private OnAPhone, public testing::Test {
protected:
    void SetUp() override {
        Ads::SetConsent(AdsConsent::Refused);
        game.Play();
        game.PassTheIntro();
        // The turns that the tests expect are counted from this yaw of 90.
        game.Player().Teleport(Yard, 90);
    }

    void Touch(int finger, Vec2 position) {
        InputFeed::TouchAt(finger, position);
        game.Step(2);
    }

    void Lift(int finger) {
        InputFeed::Lift(finger);
        game.Step(2);
    }

    void Tap(std::string_view caption) {
        // Finger 9 is one that no test holds down, so a tap can come while others steer.
        Touch(9, FindText(caption)->ScreenBounds().Center());
        Lift(9);
    }

    /// Degrees that the view turns for a drag of so many pixels.
    static float Turn(float pixels) { return pixels / 2 * Settings::Sensitivity * 1.5f; }

    GameSession game{Output::None, Screen};
};

TEST_F(Phone, TwoFingersWalkAndLookAtOnce) {
    Touch(0, LeftThumb);
    Touch(1, RightThumb);
    Touch(2, LeftThumb + Vec2{-200, 0});  // Both sides are taken already.
    Touch(3, RightThumb + Vec2{50, 50});
    // The spare fingers travel far, and neither the stick nor the view may follow them.
    InputFeed::TouchAt(2, {100, 100});
    InputFeed::TouchAt(3, {2000, 900});
    InputFeed::TouchAt(0, LeftThumb + Vec2{0, 600});
    InputFeed::TouchAt(1, RightThumb + Vec2{100, 0});
    game.RunFor(0.6f);
    EXPECT_LT(Distance(Controls::TouchMove, {0, 1}), 1e-4f);
    EXPECT_NEAR(game.Player().Yaw(), 90 + Turn(100), 1e-3f);
    EXPECT_GT(game.Player().Position().x, Yard.x + 1);

    Lift(2);
    // The stick is still measured from where the finger came down: 110 pixels are 55 units and
    // give one half, so the 600 pixels before were cut to the full 1.
    Touch(0, LeftThumb + Vec2{-110, 0});
    EXPECT_LT(Distance(Controls::TouchMove, {-0.5f, 0}), 1e-4f);
    Lift(0);
    EXPECT_EQ(Controls::TouchMove, Vec2{});
}

TEST_F(Phone, AMenuDropsTheStickAndFreesAViewFingerThatIsLiftedBehindIt) {
    Touch(0, LeftThumb);
    Touch(0, LeftThumb + Vec2{0, 200});
    Touch(1, RightThumb);
    Tap("TORBA");
    EXPECT_EQ(game.Hud().OverlayName(), "inventory");
    EXPECT_EQ(Controls::TouchMove, Vec2{});

    // The 300 pixels dragged behind the menu turn nothing, but the finger's place is kept up to
    // date. After closing, only 340 - 300 = 40 count.
    Touch(1, RightThumb + Vec2{300, 0});
    game.Hud().Close();
    Touch(1, RightThumb + Vec2{340, 0});
    EXPECT_NEAR(game.Player().Yaw(), 90 + Turn(40), 1e-3f) << "only the drag since the menu closed";

    Tap("☰");
    EXPECT_EQ(game.Hud().OverlayName(), "pause");
    // Lifting while the pause menu is open must still free the view, or finger 2 could not take
    // it. Its 60 pixels and the earlier 40 make the 100 below.
    Lift(1);
    game.Hud().Close();
    Touch(2, RightThumb);
    Touch(2, RightThumb + Vec2{60, 0});
    EXPECT_NEAR(game.Player().Yaw(), 90 + Turn(100), 1e-3f);
}

TEST_F(Phone, ButtonsActOnceAndNeverTurnTheView) {
    // The finger slides off the button onto the view's side: it neither turns the view nor, lifted
    // there, strikes.
    Touch(0, FindText("UDARAC")->ScreenBounds().Center());
    Touch(0, RightThumb);
    Lift(0);
    EXPECT_EQ(game.Player().Yaw(), 90);
    EXPECT_EQ(game.Player().attackCount, 0);

    Tap("UDARAC");
    game.RunFor(1);
    EXPECT_EQ(game.Player().attackCount, 1);
    Tap("MOZAK");
    EXPECT_TRUE(Mozak::On);
    Tap("ČUČNI");
    EXPECT_TRUE(game.Player().crouching);
    EXPECT_FALSE(IsShowing("CHAT"));

    Touch(0, LeftThumb);
    Touch(0, LeftThumb + Vec2{0, 200});
    game.Launch();
    EXPECT_EQ(Controls::TouchMove, Vec2{}) << "a new scene does not walk off by itself";
    game.PassTheIntro();
    // Crouching outlasts the new launch, and the button shows it, so the next tap stands the
    // player up.
    EXPECT_EQ(FindByText<Label>("ČUČNI")->Style().color, UiKit::Red);
    Tap("ČUČNI");
    EXPECT_FALSE(game.Player().crouching);
}

TEST(ForcedTouch, TheMouseServesAsAFinger) {
    // The argument has to be set before the session starts.
    Platform::SetArguments({"igra", "--touch"});
    GameSession game;
    game.Play();
    game.PassTheIntro();
    game.Player().Teleport(Yard, 90);
    EXPECT_FALSE(Cursor::IsLocked());

    Drag(game, {650, 350}, {750, 350});
    game.Step();
    EXPECT_GT(game.Player().Yaw(), 100);
    EXPECT_EQ(game.Player().attackCount, 0);

    InputFeed::MoveMouseTo({350, 250});
    InputFeed::SetButton(MouseButton::Left, true);
    InputFeed::MoveMouseTo({350, 400});
    game.RunFor(0.6f);
    EXPECT_GT(FlatDistance(game.Player().Position(), Yard), 1);
    // The button is released for a frame, so that the click below is a new press and not part of
    // the drag.
    InputFeed::SetButton(MouseButton::Left, false);
    game.Step();
    ClickText(game, "MISIJE");
    EXPECT_EQ(game.Hud().OverlayName(), "journal");
}

}  // namespace
}  // namespace mt
