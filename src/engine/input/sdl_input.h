#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/math.h"

union SDL_Event;
struct SDL_Window;

namespace mt {

/// Feeds a window's events to `InputFeed`, and makes the desktop follow `Cursor`, `Clipboard` and
/// `Keyboard::WantsText`. It must not outlive the window.
class SdlInput {
public:
    explicit SdlInput(SDL_Window& window);
    SdlInput(const SdlInput&) = delete;
    ~SdlInput();

    /// Events that are not input are ignored.
    void Handle(const SDL_Event& event);
    /// Once a frame, before its events.
    void Sync();

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    void MoveAxis(int axis, float value);
    void ReadClipboard();
    /// From fractions of the window, y down.
    Vec2 ToPixels(Vec2 fraction) const;

    SDL_Window& _window;
    std::map<int, std::shared_ptr<void>> _controllers;  ///< By instance id; dropping one closes it.
    std::map<int64_t, int> _fingers;                    ///< Our small number for each of the platform's ids.
    Vec2 _leftStick, _rightStick;
    std::string _clipboard;  ///< What both sides last agreed on.
    int _nextFinger = 0;
    bool _locked = false;
    bool _typing = false;
};

}  // namespace mt
