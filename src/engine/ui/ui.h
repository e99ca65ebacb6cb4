#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/ref.h"
#include "engine/ui/widget_tree.h"

namespace mt {

class Widget;

/// The interface as a whole: every canvas, and the overlay above them.
class Ui {
public:
    /// In pixels.
    static Vec2 ScreenSize() { return _screenSize; }
    static void SetScreenSize(Vec2 size);

    /// Hands this frame's input to the widgets. It comes before the scene's update, which then no longer sees the
    /// keys that a widget took.
    static void Step();
    /// Good until the next call.
    static const DrawList& Draw();
    /// Adds the canvases to `list` as `Draw` does, laid out, without the overlay above them; with `drawn`, it notes
    /// what each widget drew. For tests and tools.
    static void DrawCanvases(DrawList& list, std::vector<WidgetTree::Drawn>* drawn = nullptr);

    /// The topmost widget that would take a pointer there. Nothing does while the cursor is locked.
    static Widget* WidgetAt(Vec2 screenPoint);
    static bool IsOverButton(Vec2 screenPoint);

    /// A text that is on show, and where. The overlay's have no widget.
    struct ShownText {
        std::string text;
        Rect screenBounds;
        Widget* widget = nullptr;
        /// Some letter lies under something nearly opaque that is drawn later, such as a window's frame, so that a
        /// reader cannot make the whole text out. What only dims it, or other text, does not count.
        bool covered = false;
    };
    /// Every label, field and overlay text as a reader sees it, bottom layer first: for tests and tools.
    static std::vector<ShownText> ShownTexts();

private:
    friend class Pointers;
    friend class Widget;

    static void SetFocus(Widget* widget);
    static void DeliverKeystrokes();

    static inline Vec2 _screenSize{1280, 720};
    static inline Ref<Widget> _focus;
};

}  // namespace mt
