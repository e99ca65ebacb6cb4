/*
 * Walks the widget tree to draw it or to find what lies at a point, using the corners and sizes of
 * the last layout, which must be settled beforehand. Both walks rest on `ToParent`: drawing
 * multiplies the placements on the way down, and picking undoes them one level at a time. Children
 * are drawn forwards and picked backwards, so the topmost one is hit first.
 */
#include "engine/ui/widget_tree.h"

#include "engine/ui/canvas.h"

namespace mt {
namespace {

int QuadCount(const DrawList& list) {
    return static_cast<int>(list.vertices.size() / 4);
}

}  // namespace

Placement WidgetTree::ToScreen(const Widget& widget) {
    return widget._parent ? ToScreen(*widget._parent) * ToParent(widget) : ToParent(widget);
}

void WidgetTree::Draw(Widget& widget, Painter painter, std::vector<Drawn>* drawn) {
    // The painter is a copy, so the fade reaches only this branch: 0.5 inside 0.5 draws at 0.25,
    // and at 0 the whole branch is skipped and not noted.
    painter.alpha *= Clamp01(widget.alpha);
    if (!widget.IsActive() || painter.alpha == 0) return;
    painter.placement = painter.placement * ToParent(widget);
    const int first = QuadCount(*painter.list);
    widget.Draw(painter);
    if (drawn) drawn->push_back({&widget, first, QuadCount(*painter.list)});

    const Rect area = widget.ClipArea();
    Painter inner = widget.clip == ClipShape::None ? painter : painter.Within(area);
    if (widget.clip == ClipShape::Circle) {
        // The clip is in screen pixels: a width of 200 at scale 1.5 gives a radius of 150.
        inner.clip.circleCenter = painter.placement.Apply(area.Center());
        inner.clip.circleRadius = painter.placement.Scale() * area.width / 2;
    }
    for (Widget* child : widget._children) Draw(*child, inner, drawn);
    widget.DrawOver(painter);
}

Widget* WidgetTree::Pick(Widget& widget, Vec2 point) {
    if (!widget.IsActive() || widget.alpha <= 0) return nullptr;
    const Vec2 local = ToParent(widget).Undo(point);
    const Rect area = Rect::Between({}, widget._size);
    if (widget.clip != ClipShape::None && !area.Contains(local)) return nullptr;
    if (widget.clip == ClipShape::Circle && Distance(local, area.Center()) > area.width / 2) return nullptr;

    // `ClipArea` may be smaller than the widget. Outside it the children cannot be hit, but the
    // widget itself still can.
    const bool showsChildren = widget.clip == ClipShape::None || widget.ClipArea().Contains(local);
    for (auto child = widget._children.rbegin(); showsChildren && child != widget._children.rend(); ++child) {
        if (Widget* hit = Pick(**child, local)) return hit;
    }
    return widget.TakesPointer() && area.Contains(local) ? &widget : nullptr;
}

Placement WidgetTree::ToParent(const Widget& widget) {
    if (!widget._parent) {
        const auto* canvas = dynamic_cast<const Canvas*>(&widget);
        return {.xAxis = {canvas ? canvas->ScreenScale() : 1, 0}};
    }
    Placement placement{widget._corner, {widget.scale * FittingScale(widget), 0}};
    if (widget.rotation != 0) {
        placement.xAxis = placement.Turn({std::cos(Radians(widget.rotation)), std::sin(Radians(widget.rotation))});
    }
    const Vec2 pivot = widget._size * widget._pivot;
    // Moves the origin so that the pivot stays put. For a size of {100, 40}, a pivot of 0.5 and a
    // scale of 0.5, {50, 20} shrinks to {25, 10}, and the origin shifts by the missing {25, 10}.
    placement.origin += pivot - placement.Turn(pivot);
    return placement;
}

float WidgetTree::FittingScale(const Widget& widget) {
    if (!widget._fitMargin) return 1;
    // The margin counts on both sides: a parent of {800, 600} with margin 20 leaves {760, 560}, so
    // a widget of {1000, 500} gets 0.76. The clamp keeps a small widget from being enlarged.
    const Vec2 fits = (widget._parent->_size - 2 * *widget._fitMargin) / glm::max(widget._size, 1.0f);
    return Clamp01(std::min(fits.x, fits.y));
}

}  // namespace mt
