#pragma once

#include "engine/ui/widget.h"

namespace mt {

/// Gives widgets their rectangles: all the widths first, then the heights, which may depend on wrapped text.
class Layout {
public:
    /// Brings the widget's whole canvas up to date.
    static void Settle(Widget& widget);
    static Extent MeasureStack(Widget& widget, int axis);

private:
    static Extent Measure(Widget& widget, int axis);
    static void Arrange(Widget& widget, int axis);
    static void PlaceAlongFlow(Widget& widget, int axis);
    static void PlaceAcrossFlow(Widget& widget, int axis);
    static void PlaceByAnchors(Widget& child, int axis);
    static void Place(Widget& widget, int axis, float start, float size);
};

}  // namespace mt
