/*
 * Translates SDL events into InputFeed calls and carries the cursor lock, text input and clipboard
 * the other way. Handle sorts events by type, tables turn SDL's codes into the engine's, and
 * ToPixels turns positions into pixels with y up. Sync copies the wanted lock and typing state
 * into fields that steer Handle too: a locked cursor reports movement but no position, and the
 * clipboard is read only while typing.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <utility>

#include "engine/input/input_feed.h"

namespace mt {
namespace {

// A trigger is an axis but is reported as a button, down from just past halfway: 16384 of 32767 is
// down, 16383 is not.
constexpr float TriggerThreshold = 0.5f;

/// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode scancode;
    Key key;
    int count = 1;
};

// clang-format off
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_1, Key::Digit1, 10}, {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_1, Key::Pad1, 10}, {SDL_SCANCODE_KP_DIVIDE, Key::PadDivide, 5},
    {SDL_SCANCODE_KP_PERIOD, Key::PadPeriod}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_GRAVE, Key::Grave}, {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_COMMA, Key::Comma, 3},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket, 2},
    {SDL_SCANCODE_MINUS, Key::Minus, 2}, {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl}, {SDL_SCANCODE_LGUI, Key::LeftSuper}, {SDL_SCANCODE_RGUI, Key::RightSuper},
    {SDL_SCANCODE_APPLICATION, Key::Menu}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
};

// The triggers are missing because SDL reports them as axes; MoveAxis handles them.
constexpr std::pair<int, PadButton> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South}, {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West}, {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select}, {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

constexpr std::pair<int, MouseButton> MouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};
// clang-format on

Key ToKey(SDL_Scancode scancode) {
    // SDL_SCANCODE_D comes 3 after SDL_SCANCODE_A, so it falls into the first run and gives 15 + 3
    // = 18, which is Key::D. The digits form one run because both numberings put 0 after 9.
    for (const KeyRun& run : KeyRuns) {
        const int step = scancode - run.scancode;
        // The step is negative for a scancode that lies before the run.
        if (step >= 0 && step < run.count) return static_cast<Key>(static_cast<int>(run.key) + step);
    }
    // KeyDown drops None, so an unknown key leaves no stroke.
    return Key::None;
}

// The table's button type picks the SetButton overload, so one function serves mouse and gamepad.
// A code that is not in the table does nothing.
void FeedButton(const auto& table, int code, bool down) {
    for (const auto& [known, button] : table) {
        if (known == code) InputFeed::SetButton(button, down);
    }
}

}  // namespace

SdlInput::SdlInput(SDL_Window& window) : _window(window) {
    // A finger is a touch and the mouse is a mouse: neither stands in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL then announces controllers that are already plugged in with the same event as new ones,
    // so they need no search here.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Agrees with _typing, which starts false; SDL may have text input switched on from the start.
    SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    // Dropping the pointers closes the controllers, which has to happen while the subsystem still
    // runs. Left to the member's own destructor, it would come after the quit below.
    _controllers.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Not every desktop announces a new clipboard, so it is read when a paste may be coming.
            if (_typing && (event.key.keysym.mod & KMOD_CTRL)) ReadClipboard();
            // SDL sends a held key's repeats as further key downs; they are passed on, and the
            // feed marks them as repeats.
            return InputFeed::KeyDown(ToKey(event.key.keysym.scancode));
        case SDL_KEYUP: return InputFeed::KeyUp(ToKey(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        default: return HandleController(event);
    }
}

void SdlInput::Sync() {
    if (std::exchange(_locked, Cursor::IsLocked()) != _locked) SDL_SetRelativeMouseMode(_locked ? SDL_TRUE : SDL_FALSE);
    if (std::exchange(_typing, Keyboard::WantsText) != _typing) _typing ? SDL_StartTextInput() : SDL_StopTextInput();
    // Differs only when the game has put something new there, since ReadClipboard sets both
    // copies.
    if (Clipboard::Contents != _clipboard) {
        _clipboard = Clipboard::Contents;
        SDL_SetClipboardText(_clipboard.c_str());
    }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    Int2 size;
    SDL_GetWindowSize(&_window, &size.x, &size.y);
    const auto moveTo = [&](int x, int y) {
        // The half aims at the middle of the point under the cursor, and the maximum avoids a
        // division by zero for a window without size.
        if (!_locked) InputFeed::MoveMouseTo(ToPixels((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1))));
    };

    if (event.type == SDL_MOUSEWHEEL) {
        InputFeed::TurnWheel(event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
        // SDL counts y downwards, the engine upwards.
        InputFeed::MoveMouseBy(Vec2(event.motion.xrel, -event.motion.yrel));
    } else {
        // The position has to go first: a move queued after the click would wait a frame, and the
        // click would be seen at the old place.
        moveTo(event.button.x, event.button.y);
        FeedButton(MouseButtons, event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
    }
}

void SdlInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A laptop's pad is a mouse.
    // A finger that is already known keeps its number. The counter moves on even then, which
    // leaves a gap; the numbers only have to differ.
    if (event.type == SDL_FINGERDOWN) _fingers.try_emplace(touch.fingerId, _nextFinger++);
    const auto finger = _fingers.find(touch.fingerId);
    // The finger was never seen going down, so its movement or lift is ignored.
    if (finger == _fingers.end()) return;
    if (event.type != SDL_FINGERUP) return InputFeed::TouchAt(finger->second, ToPixels({touch.x, touch.y}));
    InputFeed::Lift(finger->second);
    // The platform may use the id again. The next touch then gets a new number and need not wait
    // for the ended one to disappear.
    _fingers.erase(finger);
}

void SdlInput::HandleController(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                // When a device is added, the event holds a device index, but on removal it holds
                // an instance id. The map needs the id, or the removal would not find its entry.
                _controllers[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] =
                    std::shared_ptr<SDL_GameController>(controller, SDL_GameControllerClose);
                InputFeed::ConnectGamepad(true);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            _controllers.erase(event.cdevice.which);
            // The pad is reset as well. A value left here would come back with the next movement
            // of the stick's other axis.
            _leftStick = _rightStick = {};
            return InputFeed::ConnectGamepad(!_controllers.empty());
        case SDL_CONTROLLERBUTTONDOWN: return FeedButton(PadButtons, event.cbutton.button, true);
        case SDL_CONTROLLERBUTTONUP: return FeedButton(PadButtons, event.cbutton.button, false);
        case SDL_CONTROLLERAXISMOTION:
            // The lowest raw value, -32768, comes out slightly below -1; SetStick clamps the
            // length.
            return MoveAxis(event.caxis.axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    }
}

// An event brings one axis only, so the other half of each stick is remembered in order to send
// whole vectors.
void SdlInput::MoveAxis(int axis, float value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: _leftStick.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: _leftStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: _rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: _rightStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Sent for every movement of the trigger; a state that the button already has changes
            // nothing.
            return InputFeed::SetButton(PadButton::LeftTrigger, value > TriggerThreshold);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return InputFeed::SetButton(PadButton::RightTrigger, value > TriggerThreshold);
    }
    InputFeed::SetStick(PadStick::Left, _leftStick);
    InputFeed::SetStick(PadStick::Right, _rightStick);
}

void SdlInput::ReadClipboard() {
    // SDL hands over the memory, which must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Clipboard::Contents = _clipboard = text.get();
}

// Window size and pixel size differ on a dense display. With a window of 800 by 600 and 1600 by
// 1200 pixels, the mouse at (0, 0) gives the fractions 0.5/800 and 0.5/600, and so the pixel
// position (1, 1199).
Vec2 SdlInput::ToPixels(Vec2 fraction) const {
    Int2 pixels;
    SDL_GetWindowSizeInPixels(&_window, &pixels.x, &pixels.y);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

}  // namespace mt
