/*
 * Sizes and places a canvas's widgets, finishing x for the whole tree before y, since a height may
 * depend on the settled width. Measure gathers extents from the children up and caches them;
 * Arrange hands out rectangles from the parent down, by a stack's flow or by anchors. Place marks
 * a widget dirty when its size changes, and Arrange turns back at a clean one.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace mt {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

int FlowAxis(const Stack& stack) {
    return stack.flow == Flow::Right ? X : Y;
}

float PaddingBefore(const Stack& stack, int axis) {
    return axis == X ? stack.padding.left : stack.padding.bottom;
}

float PaddingInAll(const Stack& stack, int axis) {
    return PaddingBefore(stack, axis) + (axis == X ? stack.padding.right : stack.padding.top);
}

}  // namespace

void Layout::Settle(Widget& widget) {
    if (widget._parent) return Settle(*widget._parent);
    const auto* canvas = dynamic_cast<const Canvas*>(&widget);
    // A tree whose root is not a canvas has no size to start from, so it is left alone.
    if (!canvas) return;
    const Vec2 size = Ui::ScreenSize() / canvas->ScreenScale();
    for (const int axis : {X, Y}) {
        Place(widget, axis, 0, size[axis]);
        Arrange(widget, axis);
    }
}

Extent Layout::MeasureStack(Widget& widget, int axis) {
    const Stack& stack = *widget._stack;
    Extent total;
    float gap = 0;
    for (Widget* child : widget._children) {
        if (!child->IsActive()) continue;
        const Extent own = Measure(*child, axis);
        if (axis == FlowAxis(stack)) {
            // The gap is zero before the first active child, so spacing falls only between
            // children: 10, 20 and 30 with a spacing of 5 make 70.
            total = {total.minimum + gap + own.minimum, total.preferred + gap + own.preferred};
            gap = stack.spacing;
        } else {
            total = {std::max(total.minimum, own.minimum), std::max(total.preferred, own.preferred)};
        }
    }
    return {total.minimum + PaddingInAll(stack, axis), total.preferred + PaddingInAll(stack, axis)};
}

Extent Layout::Measure(Widget& widget, int axis) {
    std::optional<Extent>& known = widget._measured[axis];
    if (!known) {
        const Extent content = widget.Measure(axis);
        const float minimum = std::max(content.minimum, widget._minimum[axis]);
        // A negative preference means the content's own. With a content of 50 and a set minimum of
        // 80, both ends of the extent become 80.
        const float preferred = widget._preferred[axis] < 0 ? content.preferred : widget._preferred[axis];
        known = Extent{minimum, std::max(minimum, preferred)};
    }
    return *known;
}

void Layout::Arrange(Widget& widget, int axis) {
    if (!widget._dirty) return;
    if (widget._stack) axis == FlowAxis(*widget._stack) ? PlaceAlongFlow(widget, axis) : PlaceAcrossFlow(widget, axis);
    for (Widget* child : widget._children) {
        if (!child->IsActive()) continue;
        if (!widget._stack) PlaceByAnchors(*child, axis);
        Arrange(*child, axis);
    }
    // The x pass must leave the mark, or the y pass would turn back here.
    if (axis == Y) widget._dirty = false;
}

void Layout::PlaceAlongFlow(Widget& widget, int axis) {
    const Stack& stack = *widget._stack;
    const Extent total = MeasureStack(widget, axis);
    const float room = widget._size[axis];
    // The totals include padding, so the room is not reduced first. With a minimum of 100, a
    // preferred of 200 and a room of 150, every child gets half of the way between its own two
    // lengths.
    const float share = InverseLerp(total.minimum, total.preferred, room);
    const float length = Lerp(total.minimum, total.preferred, share);
    const float before = (room - length) * Fractions(stack.align)[axis];

    // A column runs against its axis, from the top down.
    float edge = axis == X ? before + stack.padding.left : before + length - stack.padding.top;
    for (Widget* child : widget._children) {
        if (!child->IsActive()) continue;
        const Extent own = Measure(*child, axis);
        const float size = Lerp(own.minimum, own.preferred, share);
        // In a column `edge` is the child's top, but Place wants its bottom.
        Place(*child, axis, axis == X ? edge : edge - size, size);
        edge += (axis == X ? 1 : -1) * (size + stack.spacing);
    }
}

void Layout::PlaceAcrossFlow(Widget& widget, int axis) {
    const Stack& stack = *widget._stack;
    const float room = std::max(0.0f, widget._size[axis] - PaddingInAll(stack, axis));
    for (Widget* child : widget._children) {
        if (!child->IsActive()) continue;
        const Extent own = Measure(*child, axis);
        // Without stretch a child gets what it prefers, cut to the room even if that is below its
        // minimum.
        const float size = stack.stretch ? room : std::min(own.preferred, room);
        Place(*child, axis, PaddingBefore(stack, axis) + (room - size) * Fractions(stack.align)[axis], size);
    }
}

void Layout::PlaceByAnchors(Widget& child, int axis) {
    const float room = child._parent->_size[axis];
    // Equal anchors give a span of 0, so the extra size is the whole size. Anchors 0 and 1 in a
    // room of 200 with an extra of -20 give 180.
    const float span = room * (child._anchorMax[axis] - child._anchorMin[axis]);
    float size = span + child._extraSize[axis];
    if (axis == Y && child._grow != Grow::Never) {
        const Extent own = Measure(child, axis);
        size = std::max(size, child._grow == Grow::ToMinimum ? own.minimum : own.preferred);
    }
    // The pivot point is found without the size, so a child that grows does so around it. In the
    // case above, a pivot of 0.5 and no offset put it at 100 and the start at 10.
    const float pivot = room * child._anchorMin[axis] + span * child._pivot[axis] + child._offset[axis];
    Place(child, axis, pivot - size * child._pivot[axis], size);
}

void Layout::Place(Widget& widget, int axis, float start, float size) {
    widget._corner[axis] = start;
    // Corners are relative to the parent, so a mere move leaves everything inside as it was.
    if (std::exchange(widget._size[axis], size) == size) return;
    widget._dirty = true;
    // Text may wrap differently at the new width, so the cached height no longer holds.
    if (axis == X) widget._measured[Y].reset();
}

}  // namespace mt
