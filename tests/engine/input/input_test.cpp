/*
 * Feeds raw input events and reads them back through the keyboard, mouse, touch and gamepad after
 * each BeginFrame. Events wait in the feed until a frame takes them in. The feed is shared by the
 * whole program and the tests do not reset it.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"

namespace mt {

TEST(Keys, KeepTheirStoredNumbersAndNames) {
    // Numbers that belong to no key, below or above the range, are named None.
    const std::pair<int, std::string> cases[] = {
        {1, "Space"},      {3, "Tab"},       {15, "A"},      {37, "W"},    {41, "Digit1"}, {50, "Digit0"},
        {51, "LeftShift"}, {55, "LeftCtrl"}, {60, "Escape"}, {-1, "None"}, {9999, "None"},
    };
    for (const auto& [number, name] : cases) EXPECT_EQ(KeyName(static_cast<Key>(number)), name);
    EXPECT_FALSE(Keyboard::Held(static_cast<Key>(9999)));
}

TEST(Input, APressLastsOneFrameAndRepeatsAreNoPresses) {
    InputFeed::KeyDown(Key::W);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Keyboard::Pressed(Key::W));

    // No release came in between, so this second KeyDown is a repeat: the key stays held and the
    // stroke is marked, but it is no new press.
    InputFeed::KeyDown(Key::W);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Keyboard::Held(Key::W));
    EXPECT_FALSE(Keyboard::Pressed(Key::W));
    ASSERT_EQ(Keyboard::Strokes().size(), 1u);
    EXPECT_TRUE(Keyboard::Strokes()[0].repeat);
}

TEST(Input, NothingIsLostWhenMuchHappensInOneSlowFrame) {
    InputFeed::Tap(Key::Escape);
    InputFeed::Tap(Key::Escape);
    // Moves and clicks must keep their order, or both clicks would be seen at x = 20.
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::MoveMouseTo({x, 0});
        InputFeed::SetButton(MouseButton::Left, true);
        InputFeed::SetButton(MouseButton::Left, false);
    }
    InputFeed::TouchAt(7, {1, 1});
    InputFeed::Lift(7);

    int escapes = 0;
    std::vector<float> clicks;
    std::vector<TouchPhase> phases;
    // Nothing more is fed here; the later frames are there to bring out what the first could not
    // show.
    for (int frame = 0; frame < 10; ++frame) {
        InputFeed::BeginFrame();
        escapes += Keyboard::Pressed(Key::Escape);
        if (Mouse::Pressed(MouseButton::Left)) clicks.push_back(Mouse::Position().x);
        for (const Touch& touch : Touchscreen::Touches()) phases.push_back(touch.phase);
    }
    EXPECT_EQ(escapes, 2);
    EXPECT_EQ(clicks, (std::vector{10.0f, 20.0f}));
    // The finger was lifted before any frame began, yet both phases must appear, once each and in
    // order.
    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Input, AnUnpluggedGamepadLetsGoOfEverything) {
    InputFeed::ConnectGamepad(true);
    InputFeed::SetButton(PadButton::East, true);
    // This corner is about 1.41 long, and the stick must read as 1.
    InputFeed::SetStick(PadStick::Left, {1, 1});
    InputFeed::BeginFrame();
    EXPECT_TRUE(Gamepad::Held(PadButton::East));
    EXPECT_NEAR(Length(Gamepad::Stick(PadStick::Left)), 1, 1e-5);

    // The button and stick are never released by events, so unplugging has to clear them itself.
    InputFeed::ConnectGamepad(false);
    InputFeed::BeginFrame();
    EXPECT_FALSE(Gamepad::Held(PadButton::East));
    EXPECT_EQ(Gamepad::Stick(PadStick::Left), Vec2{});
}

}  // namespace mt
