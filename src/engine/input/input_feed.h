#pragma once

#include <string>

#include "engine/input/input.h"

namespace mt {

/// What happens to the devices. Events queue up and take effect, in order, when the next frame begins. One that would
/// hide an earlier one (the release of a button that went down in the same frame, say) waits a frame longer with all
/// that follows it, so that nothing is lost however slow the frames are.
class InputFeed {
public:
    /// A key that is already down repeats.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    /// Down and up within one frame.
    static void Tap(Key key);
    static void Type(std::string text);

    /// To a place on the screen; `Mouse::Delta` is fed by `MoveMouseBy` alone.
    static void MoveMouseTo(Vec2 position);
    static void MoveMouseBy(Vec2 delta);
    static void SetButton(MouseButton button, bool down);
    static void TurnWheel(float notches);

    static void ConnectGamepad(bool connected);
    static void SetButton(PadButton button, bool down);
    static void SetStick(PadStick stick, Vec2 position);

    /// Puts a finger down, or moves one that is down.
    static void TouchAt(int finger, Vec2 position);
    static void Lift(int finger);

    /// Forgets the last frame's presses and movements and takes in the queued events.
    static void BeginFrame();
    /// Drops what is queued and lets go of everything held, touched or typed: the input of a process just begun.
    static void Reset();
};

}  // namespace mt
