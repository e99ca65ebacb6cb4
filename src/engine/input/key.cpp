/*
 * Names a key by using its number as an index into a table that must list the names in the enum's
 * order; the assertion on the size catches a forgotten name, but not two that are swapped.
 */
#include "engine/input/key.h"

#include <array>

namespace mt {
namespace {

// clang-format off
constexpr std::array Names{
    "None", "Space", "Enter", "Tab", "Grave", "Apostrophe", "Semicolon", "Comma", "Period", "Slash", "Backslash",
    "LeftBracket", "RightBracket", "Minus", "Equals", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5",
    "Digit6", "Digit7", "Digit8", "Digit9", "Digit0", "LeftShift", "RightShift", "LeftAlt", "RightAlt", "LeftCtrl",
    "RightCtrl", "LeftSuper", "RightSuper", "Menu", "Escape", "Left", "Right", "Up", "Down", "Backspace", "Delete",
    "Insert", "Home", "End", "PageUp", "PageDown", "CapsLock", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12", "Pad1", "Pad2", "Pad3", "Pad4", "Pad5", "Pad6", "Pad7", "Pad8", "Pad9", "Pad0", "PadDivide",
    "PadMultiply", "PadMinus", "PadPlus", "PadEnter", "PadPeriod",
};
// clang-format on
static_assert(Names.size() == static_cast<size_t>(Key::Count));

}  // namespace

std::string KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // The cast turns a negative number into a huge index, so this one comparison sends it to entry
    // 0 as well.
    return Names[index < Names.size() ? index : 0];
}

}  // namespace mt
