#pragma once

// Gameplay reads input by action id ("skok", "interakcija"), never by device. Keyboard bindings, the mouse, a fixed
// gamepad map and the on-screen touch controls all meet here.

#include <string_view>

#include "engine/base/math.h"

namespace mt {

class Controls {
public:
    // Written by the touch controls.
    static inline Vec2 TouchMove{0, 0};  ///< The stick: x right, y forward, at most 1 long.
    static inline Vec2 TouchLook{0, 0};  ///< Dragging gathered since the last `Look`.
    static inline bool TouchSprint = false;
    static inline bool TouchCrouch = false;

    /// Counts as `Pressed` for one whole frame: this one if nothing has asked yet, otherwise the next.
    static void PressFromTouch(std::string_view action);

    static bool Held(std::string_view action);
    /// Whether the action's control went down this frame.
    static bool Pressed(std::string_view action);
    /// x right, y forward, at most 1 long.
    static Vec2 Move();
    /// This frame's turn in degrees: x right, y up. It uses up `TouchLook`, so ask once a frame.
    static Vec2 Look();
    /// This frame's turn of the mouse wheel.
    static float Zoom();
};

}  // namespace mt
