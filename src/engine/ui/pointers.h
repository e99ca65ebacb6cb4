#pragma once

#include "engine/ui/widget.h"

namespace mt {

/// Turns what the mouse and each finger do into presses, drags, clicks and wheel turns for the widgets and the overlay.
class Pointers {
public:
    static void Step();

    /// Whether a pointer is over, or went down on, this widget or one beneath it.
    static bool Hover(const Widget& widget);
    static bool Press(const Widget& widget);

    /// The same for an area of the overlay, in pixels, and whether it was clicked in this frame.
    static bool Hover(Rect overlayArea);
    static bool Press(Rect overlayArea);
    static bool Click(Rect overlayArea);

private:
    struct Pointer;
    using Handler = bool (Widget::*)(const PointerEvent&);

    static std::vector<Pointer>& All();
    static Pointer& Find(int id);
    static void Track(Pointer& pointer, Vec2 position, bool down);
    static void Begin(Pointer& pointer);
    static void Drag(Pointer& pointer, Vec2 delta);
    static void End(Pointer& pointer);
    /// Offers the event to the widget and then to its ancestors; returns the one that took it.
    static Widget* Bubble(Widget* widget, Handler handler, const PointerEvent& event);
};

}  // namespace mt
