/*
 * Keeps a widget's placement settings, its link to its parent and its hold on the focus. Setters
 * that go through `Change` store the value and, if it differs, mark the branch up to the root as
 * out of date; nothing is laid out until a getter such as `Size` or a walk over the canvas settles
 * it. `_children` is in painting order, with the last on top.
 */
#include "engine/ui/widget.h"

#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_tree.h"

namespace mt {

Widget& Widget::Show(bool shown) {
    if (shown != IsShown()) Owner().SetActive(shown);
    return *this;
}

void Widget::BringToFront() {
    if (!_parent || _parent->_children.back() == this) return;
    std::erase(_parent->_children, this);
    _parent->_children.push_back(this);
    // The nodes are reordered too, since `Ui::ShownTexts` walks them while drawing walks
    // `_children`.
    Owner().SetSiblingIndex(_parent->Owner().ChildCount());
    Invalidate();
}

void Widget::SendToBack() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent->_children.insert(_parent->_children.begin(), this);
    Owner().SetSiblingIndex(0);
    Invalidate();
}

Widget& Widget::Pin(Align place, Vec2 offset, Vec2 size) {
    const Vec2 point = Fractions(place);
    return Change(_anchorMin, point).Change(_anchorMax, point).SetPivot(point).MoveTo(offset).Resize(size);
}

Widget& Widget::Anchor(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    // With offsets {10, 10} and {-10, -10} the extra size is {-20, -20}, and a pivot of 0.5 gives
    // an offset of {0, 0}. The pivot of this moment is used, so set it before anchoring.
    const Vec2 extra = offsetMax - offsetMin;
    return Change(_anchorMin, anchorMin).Change(_anchorMax, anchorMax).MoveTo(offsetMin + _pivot * extra).Resize(extra);
}

Widget& Widget::SetPivot(Vec2 pivot) {
    return Change(_pivot, pivot);
}
Widget& Widget::MoveTo(Vec2 offset) {
    return Change(_offset, offset);
}
Widget& Widget::Resize(Vec2 size) {
    return Change(_extraSize, size);
}
Widget& Widget::SetGrow(Grow grow) {
    return Change(_grow, grow);
}
Widget& Widget::Prefer(Vec2 size) {
    return Change(_preferred, size);
}
Widget& Widget::SetMinimum(Vec2 size) {
    return Change(_minimum, size);
}

Widget& Widget::ShrinkToFit(float margin) {
    // `WidgetTree` reads the margin afresh at each walk, so nothing is marked as out of date.
    _fitMargin = margin;
    return *this;
}

Widget& Widget::SetStack(Stack stack) {
    return Change(_stack, std::optional<Stack>(stack));
}

Vec2 Widget::Size() {
    Layout::Settle(*this);
    return _size;
}

Rect Widget::ScreenBounds() {
    Layout::Settle(*this);
    return WidgetTree::ToScreen(*this).Enclose(Rect::Between({}, _size));
}

Vec2 Widget::ToLocal(Vec2 screenPoint) {
    Layout::Settle(*this);
    return WidgetTree::ToScreen(*this).Undo(screenPoint);
}

float Widget::PixelsPerUnit() {
    Layout::Settle(*this);
    return WidgetTree::ToScreen(*this).Scale();
}

bool Widget::IsHovered() const {
    return Pointers::Hover(*this);
}
bool Widget::IsPressed() const {
    return Pointers::Press(*this);
}

void Widget::Focus() {
    if (IsActive()) Ui::SetFocus(this);
}

void Widget::Unfocus() {
    if (HasFocus()) Ui::SetFocus(nullptr);
}

bool Widget::HasFocus() const {
    return Ui::_focus == this;
}

void Widget::OnAdded() {
    const Node* above = Owner().Parent();
    _parent = above ? above->Get<Widget>() : nullptr;
    if (_parent) _parent->_children.push_back(this);
}

void Widget::OnDisable() {
    // Cleared directly, because `SetFocus` would call `OnFocusChanged`.
    if (HasFocus()) Ui::_focus = nullptr;
    Invalidate();
}

void Widget::OnDestroy() {
    // A parent that lives on must not keep a pointer to this widget.
    if (_parent && !_parent->IsDestroyed()) std::erase(_parent->_children, this);
}

Extent Widget::Measure(int axis) {
    return _stack ? Layout::MeasureStack(*this, axis) : Extent{};
}

void Widget::Invalidate() {
    // What a parent needs may rest on this widget, so measurements are forgotten all the way up;
    // siblings and children keep theirs.
    for (Widget* widget = this; widget; widget = widget->_parent) {
        widget->_dirty = true;
        widget->_measured = {};
    }
}

}  // namespace mt
