/*
 * Answers questions about actions by merging keyboard, mouse, gamepad and touch. Held and Pressed
 * look an action up on each device, while Move and Look combine analog input. Touch presses wait
 * in a queue that the first Held or Pressed call of a frame takes over.
 */
#include "game/core/settings/controls.h"

#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr float StickDeadZone = 0.15f;
constexpr float TouchDeadZone = 0.05f;
constexpr float StickDegreesPerSecond = 180;
constexpr float TouchLookGain = 1.5f;

struct PadBinding {
    std::string_view action;
    PadButton button;
};

// Read by Pressed alone. The pad's sprint and crouch are held rather than pressed, so Held names
// their buttons itself.
constexpr std::array<PadBinding, 12> PadPresses{{
    {"skok", PadButton::South},
    {"napad", PadButton::RightTrigger},
    {"pauza", PadButton::Start},
    {"moc_um", PadButton::Up},
    {"inventar", PadButton::Select},
    {"moc_krug", PadButton::LeftShoulder},
    {"moc_lampa", PadButton::Down},
    {"moc_vatra", PadButton::RightShoulder},
    {"moc_haker", PadButton::Left},
    {"moc_brzina", PadButton::Right},
    {"interakcija", PadButton::West},
    {"moc_nevidljivost", PadButton::North},
}};

/// Touch presses arrive at any point of a frame, but every reader in a frame must get the same answer.
struct TouchPresses {
    std::set<std::string, std::less<>> current;
    std::set<std::string, std::less<>> queued;
    int64_t frame = 0;

    // Runs its body once a frame. A press queued before the frame's first query shows in that
    // frame; one queued after it waits for the next. The exchange also drops the last frame's
    // presses, so none lasts longer than a frame.
    void Latch() {
        if (frame == Clock::Frame()) return;
        frame = Clock::Frame();
        current = std::exchange(queued, {});
    }
} touchPresses;

/// The right Shift and Ctrl stand in for the left ones.
Key KeyOf(std::string_view action) {
    const Key key = Settings::Binding(action);
    if (key == Key::LeftShift && Keyboard::Held(Key::RightShift)) return Key::RightShift;
    if (key == Key::LeftCtrl && Keyboard::Held(Key::RightCtrl)) return Key::RightCtrl;
    return key;
}

// Gives -1, 0 or 1; holding both keys cancels out.
float KeyAxis(std::string_view negative, std::string_view positive) {
    return static_cast<float>(Controls::Held(positive) - Controls::Held(negative));
}

}  // namespace

void Controls::PressFromTouch(std::string_view action) {
    touchPresses.queued.emplace(action);
}

bool Controls::Held(std::string_view action) {
    // Held does not read the presses, but latching here makes it count as the frame's first query,
    // just as Pressed does.
    touchPresses.Latch();
    if (Keyboard::Held(KeyOf(action))) return true;
    if (action == "sprint") return Gamepad::Held(PadButton::LeftStick) || TouchSprint;
    if (action == "cucanj") return Gamepad::Held(PadButton::East) || TouchCrouch;
    return false;
}

bool Controls::Pressed(std::string_view action) {
    touchPresses.Latch();
    if (touchPresses.current.contains(action) || Keyboard::Pressed(KeyOf(action))) return true;
    if (Gamepad::IsConnected()) {
        const auto binding = std::ranges::find(PadPresses, action, &PadBinding::action);
        return binding != PadPresses.end() && Gamepad::Pressed(binding->button);
    }
    // A click with a free cursor is meant for the interface, so it is no attack.
    return action == "napad" && Cursor::IsLocked() && Mouse::Pressed(MouseButton::Left);
}

// A later source replaces an earlier one: touch beats the stick, and the stick beats the keys. Two
// keys give (1, 1), about 1.41 long, which is cut to about 0.71 each way so that diagonals are no
// faster.
Vec2 Controls::Move() {
    Vec2 move{KeyAxis("lijevo", "desno"), KeyAxis("nazad", "naprijed")};
    if (const Vec2 stick = Gamepad::Stick(PadStick::Left); Length(stick) > StickDeadZone) move = stick;
    if (Length(TouchMove) > TouchDeadZone) move = TouchMove;
    return ClampLength(move, 1);
}

Vec2 Controls::Look() {
    // Taking the drag also clears it, so it turns the view once. At sensitivity 0.15, a drag of 10
    // gives 10 * 0.15 * 1.5 = 2.25 degrees.
    Vec2 look = std::exchange(TouchLook, {}) * Settings::Sensitivity * TouchLookGain;
    if (Cursor::IsLocked()) look += Mouse::Delta() * Settings::Sensitivity;
    if (const Vec2 stick = Gamepad::Stick(PadStick::Right); Length(stick) > StickDeadZone) {
        // The stick gives a speed, not a distance, so it is multiplied by time: held fully over
        // for 1/60 s it turns 3 degrees. Sensitivity does not affect it.
        look += stick * StickDegreesPerSecond * Clock::RealDelta();
    }
    // Comes after the sum, so it flips touch, mouse and stick alike.
    if (Settings::InvertY) look.y = -look.y;
    return look;
}

float Controls::Zoom() {
    return Mouse::Wheel();
}

}  // namespace mt
