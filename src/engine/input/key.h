#pragma once

#include <string>

namespace mt {

/// A key by its place on the keyboard, whatever the layout prints on it. Key bindings are stored as these numbers,
/// so they never change.
// clang-format off
enum class Key {
    None = 0, Space, Enter, Tab,
    Grave, Apostrophe, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket, Minus, Equals,
    A = 15, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1 = 41, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift = 51, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftSuper, RightSuper, Menu,
    Escape = 60, Left, Right, Up, Down, Backspace, Delete, Insert, Home, End, PageUp, PageDown, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9, Pad0,
    PadDivide, PadMultiply, PadMinus, PadPlus, PadEnter, PadPeriod,
    Count
};
// clang-format on

/// The enumerator's name: "W", "Digit1", "LeftShift". A number that is no key is "None".
std::string KeyName(Key key);

}  // namespace mt
