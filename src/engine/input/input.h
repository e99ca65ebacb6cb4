#pragma once

// The input devices as plain state, which holds still for a whole frame. `InputFeed` is the only way in, for the
// window and for tests alike. Positions are pixels from the screen's bottom-left corner. Main thread only.

#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace mt {

/// One step of typing: a key going down or repeating, or else the text that a key produced.
struct Keystroke {
    Key key = Key::None;
    std::string text{};
    bool repeat = false;
    bool shift = false;
    bool ctrl = false;
};

class Keyboard {
public:
    static bool Held(Key key);
    /// Whether the key went down in this frame, even if it is up again already.
    static bool Pressed(Key key);
    /// This frame's typing, in order.
    static std::span<const Keystroke> Strokes();
    /// The key has done its job: for the rest of the frame it no longer counts as pressed.
    static void Consume(Key key);
    /// A text field is being edited, so a phone shows its keyboard.
    static inline bool WantsText = false;
};

enum class MouseButton { Left, Right, Middle, Count };

class Mouse {
public:
    static constexpr float WheelNotch = 120;

    static bool Held(MouseButton button);
    static bool Pressed(MouseButton button);
    static Vec2 Position();
    /// This frame's movement, which goes on while the cursor is locked.
    static Vec2 Delta();
    /// This frame's turn, positive away from the player.
    static float Wheel();
};

/// A locked cursor is hidden and points at nothing; a free one is shown.
class Cursor {
public:
    static void Lock() { _locked = true; }
    static void Free() { _locked = false; }
    static bool IsLocked() { return _locked; }

private:
    static inline bool _locked = false;
};

/// With a window, this follows the desktop's clipboard both ways.
class Clipboard {
public:
    static inline std::string Contents;
};

// clang-format off
enum class PadButton {
    South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right, LeftTrigger, RightTrigger, Count
};
// clang-format on

enum class PadStick { Left, Right };

/// All connected game controllers, as one.
class Gamepad {
public:
    static bool IsConnected();
    static bool Held(PadButton button);
    static bool Pressed(PadButton button);
    /// x right, y up, at most 1 long.
    static Vec2 Stick(PadStick stick);
};

/// Every touch is seen as `Began` for one frame and as `Ended` for one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

class Touchscreen {
public:
    /// In the order in which they began.
    static std::span<const Touch> Touches();
};

}  // namespace mt
