#include "engine/ui/scroll_view.h"

#include "engine/ui/painter.h"

namespace mt {
namespace {

constexpr float LinesPerNotch = 3;
constexpr float BarLane = 8;  ///< The strip at the right edge in which the bar lies and can be grabbed.
constexpr float BarInset = 2;

}  // namespace

Widget& ScrollView::MakeList(std::string_view name, Stack stack) {
    clip = ClipShape::Rectangle;
    _list = Add(name).SetStack(stack).SetPivot({0.5f, 1}).Anchor({0, 1}, {1, 1}).SetGrow(Grow::ToPreferred);
    return *_list;
}

float ScrollView::Scrolled() const {
    return _list ? _list->Offset().y : 0;
}

void ScrollView::ScrollTo(float distance) {
    if (_list) _list->MoveTo({0, Clamp(distance, 0, Overflow())});
}

void ScrollView::Reveal(Widget& widget) {
    ScrollTo(Scrolled() + Size().y / 2 - ToLocal(widget.ScreenBounds().Center()).y);
}

Rect ScrollView::ClipArea() const {
    // The list's padding as it stands now, which its owner may have set after making it.
    const Padding margin = _list && _list->Stacking() ? _list->Stacking()->padding : Padding{};
    const Vec2 size = LaidOutSize();
    const Vec2 min{margin.left, margin.bottom};
    return Rect::Between(min, glm::max(min, size - Vec2{margin.right, margin.top}));
}

void ScrollView::DrawOver(Painter& painter) {
    const float overflow = Overflow();
    if (overflow == 0) return;
    const Vec2 size = LaidOutSize();
    const float length = size.y * size.y / (size.y + overflow);
    const float bottom = Lerp(size.y - length, 0, Scrolled() / overflow);
    painter.Fill(Rect{size.x - BarLane, bottom, BarLane, length}.Grown(-BarInset), barColor);
}

bool ScrollView::OnPress(const PointerEvent& event) {
    _holdingBar = Overflow() > 0 && ToLocal(event.position).x >= Size().x - BarLane;
    return _holdingBar;
}

bool ScrollView::OnDrag(const PointerEvent& event) {
    const float overflow = Overflow();
    if (overflow == 0) return false;
    const float moved = event.delta.y / PixelsPerUnit();
    ScrollTo(Scrolled() + (_holdingBar ? -moved * (1 + overflow / Size().y) : moved));
    return true;
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    ScrollTo(Scrolled() - event.wheel * LinesPerNotch * sensitivity);
    return true;
}

float ScrollView::Overflow() {
    return _list ? std::max(0.0f, _list->Size().y - Size().y) : 0;
}

}  // namespace mt
