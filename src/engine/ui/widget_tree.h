#pragma once

#include <vector>

#include "engine/ui/painter.h"
#include "engine/ui/widget.h"

namespace mt {

/// The walks over widgets that have been laid out.
class WidgetTree {
public:
    /// The quads, first to last but one, that a widget drew beneath its children.
    struct Drawn {
        Widget* widget;
        int first, end;
    };

    static Placement ToScreen(const Widget& widget);
    /// `painter` is the parent's. With `drawn`, it notes what each widget drew.
    static void Draw(Widget& widget, Painter painter, std::vector<Drawn>* drawn = nullptr);
    /// The topmost widget that takes a pointer at that point of the parent's space.
    static Widget* Pick(Widget& widget, Vec2 point);

private:
    static Placement ToParent(const Widget& widget);
    static float FittingScale(const Widget& widget);
};

}  // namespace mt
