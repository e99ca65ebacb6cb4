/*
 * Keeps the state of all input devices in file-level variables and changes it, apart from resets
 * and consumed presses, through a queue of closures. The functions that report events only append
 * to the queue. Once a frame, BeginFrame wipes what lasts a single frame, then runs closures from
 * the front until one answers false. That one stays at the front with everything behind it, so
 * events keep their order. The reading functions return the state as it stands, so a queued event
 * is invisible until a later BeginFrame.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/input_feed.h"

namespace mt {
namespace {

template <class Button>
class Buttons {
public:
    bool Held(Button button) const { return Has(_held, button); }
    bool Pressed(Button button) const { return Has(_pressed, button); }
    bool Changed(Button button) const { return Has(_changed, button); }
    bool AnyChanged() const { return _changed.any(); }

    void Set(Button button, bool down) {
        // A number beyond the set is dropped. So is a state the button already has, which keeps a
        // repeating key from counting as a new press.
        if (Index(button) >= Count || Held(button) == down) return;
        _held[Index(button)] = down;
        _changed[Index(button)] = true;
        if (down) _pressed[Index(button)] = true;
    }

    void Consume(Button button) {
        // The test also covers the range, since Pressed is false for a number outside the set. The
        // held bit stays.
        if (Pressed(button)) _pressed[Index(button)] = false;
    }

    void BeginFrame() { _pressed = _changed = {}; }

private:
    static constexpr size_t Count = static_cast<size_t>(Button::Count);
    static size_t Index(Button button) { return static_cast<size_t>(button); }
    // A stored binding may hold any number.
    static bool Has(const std::bitset<Count>& set, Button button) {
        // The range test must come first, because a bitset's operator[] checks nothing. A negative
        // number becomes a huge index and fails it as well.
        return Index(button) < Count && set[Index(button)];
    }

    std::bitset<Count> _held, _pressed, _changed;
};

Buttons<Key> keys;
std::vector<Keystroke> strokes;

struct {
    Buttons<MouseButton> buttons;
    // Lies outside the screen, whose corner is at 0, until the first move arrives.
    Vec2 position{-1, -1};
    Vec2 delta;
    float wheel = 0;
} mouse;

struct {
    bool connected = false;
    Buttons<PadButton> buttons;
    std::array<Vec2, 2> sticks;
} pad;

std::vector<Touch> touches;

/// Each event applies itself, or answers false to wait for the next frame.
std::deque<std::function<bool()>> queue;

template <class Change>
void QueueUnconditional(Change change) {
    queue.push_back([change] {
        change();
        return true;
    });
}

// The set is captured by reference, so it must outlive the queued event; the callers pass
// file-level ones. Take a press and a release that arrive together: the press sets the changed
// bit, the release finds the button held and waits, and the next BeginFrame clears the bit and
// lets it through. The button is thus held for a full frame.
template <class Button>
void QueueButton(Buttons<Button>& buttons, Button button, bool down) {
    queue.push_back([&buttons, button, down] {
        if (buttons.Changed(button) && buttons.Held(button) != down) return false;
        buttons.Set(button, down);
        return true;
    });
}

// The pointer is good only until the vector grows or loses an element.
Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

bool BeganOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
}

}  // namespace

bool Keyboard::Held(Key key) {
    return keys.Held(key);
}
bool Keyboard::Pressed(Key key) {
    return keys.Pressed(key);
}
std::span<const Keystroke> Keyboard::Strokes() {
    return strokes;
}
void Keyboard::Consume(Key key) {
    keys.Consume(key);
}

bool Mouse::Held(MouseButton button) {
    return mouse.buttons.Held(button);
}
bool Mouse::Pressed(MouseButton button) {
    return mouse.buttons.Pressed(button);
}
Vec2 Mouse::Position() {
    return mouse.position;
}
Vec2 Mouse::Delta() {
    return mouse.delta;
}
float Mouse::Wheel() {
    return mouse.wheel;
}

bool Gamepad::IsConnected() {
    return pad.connected;
}
bool Gamepad::Held(PadButton button) {
    return pad.buttons.Held(button);
}
bool Gamepad::Pressed(PadButton button) {
    return pad.buttons.Pressed(button);
}
Vec2 Gamepad::Stick(PadStick stick) {
    return pad.sticks[static_cast<size_t>(stick)];
}

std::span<const Touch> Touchscreen::Touches() {
    return touches;
}

void InputFeed::KeyDown(Key key) {
    if (key == Key::None) return;
    queue.push_back([key] {
        // A second press after a release in the same frame waits, or two quick taps would melt
        // into one.
        if (keys.Changed(key) && !keys.Held(key)) return false;
        // The stroke is built before the key is set, so that repeat sees the old state: false for
        // the first press, true for later ones.
        strokes.push_back({.key = key,
                           .repeat = keys.Held(key),
                           .shift = keys.Held(Key::LeftShift) || keys.Held(Key::RightShift),
                           .ctrl = keys.Held(Key::LeftCtrl) || keys.Held(Key::RightCtrl)});
        keys.Set(key, true);
        return true;
    });
}

void InputFeed::KeyUp(Key key) {
    // Unlike a mouse button's release, this never waits, so a key can be pressed and no longer
    // held in one frame.
    QueueUnconditional([key] { keys.Set(key, false); });
}

void InputFeed::Tap(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void InputFeed::Type(std::string text) {
    QueueUnconditional([text = std::move(text)] { strokes.push_back({.text = text}); });
}

void InputFeed::MoveMouseTo(Vec2 position) {
    queue.push_back([position] {
        if (mouse.buttons.AnyChanged()) return false;  // A click belongs to the place where it was made.
        mouse.position = position;
        return true;
    });
}

void InputFeed::MoveMouseBy(Vec2 delta) {
    QueueUnconditional([delta] { mouse.delta += delta; });
}

void InputFeed::SetButton(MouseButton button, bool down) {
    QueueButton(mouse.buttons, button, down);
}

void InputFeed::TurnWheel(float notches) {
    // Parts of a notch count: half of one adds 60.
    QueueUnconditional([notches] { mouse.wheel += notches * Mouse::WheelNotch; });
}

void InputFeed::ConnectGamepad(bool connected) {
    QueueUnconditional([connected] {
        // Lets go of all buttons and centres the sticks without marking a change. The assignment
        // is in place, so queued events that refer to the buttons stay valid.
        pad = {};
        pad.connected = connected;
    });
}

void InputFeed::SetButton(PadButton button, bool down) {
    QueueButton(pad.buttons, button, down);
}

void InputFeed::SetStick(PadStick stick, Vec2 position) {
    QueueUnconditional([=] { pad.sticks[static_cast<size_t>(stick)] = ClampLength(position, 1); });
}

void InputFeed::TouchAt(int finger, Vec2 position) {
    queue.push_back([finger, position] {
        Touch* touch = FindTouch(finger);
        // Moving a touch that has just begun would hide its Began, and one that has just ended
        // would come back to life.
        if (touch && BeganOrEnded(*touch)) return false;
        if (touch) {
            *touch = {finger, position, TouchPhase::Moved};
        } else {
            touches.push_back({finger, position, TouchPhase::Began});
        }
        return true;
    });
}

void InputFeed::Lift(int finger) {
    queue.push_back([finger] {
        Touch* touch = FindTouch(finger);
        if (touch && touch->phase == TouchPhase::Began) return false;
        if (touch) touch->phase = TouchPhase::Ended;
        return true;
    });
}

void InputFeed::BeginFrame() {
    keys.BeginFrame();
    strokes.clear();
    mouse.buttons.BeginFrame();
    mouse.delta = {};
    mouse.wheel = 0;
    pad.buttons.BeginFrame();
    // Must come before the loop below, which would turn ended touches into stationary ones.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;

    while (!queue.empty() && queue.front()()) queue.pop_front();
}

void InputFeed::Reset() {
    // Events from before the reset must not land in the fresh state.
    queue.clear();
    keys = {};
    strokes.clear();
    mouse = {};
    pad = {};
    touches.clear();
    Keyboard::WantsText = false;
    Cursor::Free();
    Clipboard::Contents.clear();
}

}  // namespace mt
