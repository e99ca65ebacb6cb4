#include "engine/ui/pointers.h"

#include "engine/input/input.h"
#include "engine/ui/overlay_layer.h"
#include "engine/ui/ui.h"

namespace mt {
namespace {

constexpr int MouseId = -1;
constexpr float DragThreshold = 10;  ///< Canvas units.

bool IsWithin(const Widget* widget, const Widget& ancestor) {
    return widget && widget->Owner().IsWithin(ancestor.Owner());
}

}  // namespace

struct Pointers::Pointer {
    int id = MouseId;
    Vec2 position{};
    bool down = false;
    bool lifted = false;  ///< A finger that is gone after this frame.
    Ref<Widget> hovered{};

    Vec2 pressPosition{};
    Ref<Widget> pressed{};  ///< Empty once a drag has cancelled the click.
    Ref<Widget> dragged{};
    bool pressedOverlay = false;
    bool clickedOverlay = false;
};

void Pointers::Step() {
    std::erase_if(All(), [](const Pointer& pointer) { return pointer.lifted; });

    Pointer& mouse = Find(MouseId);
    Track(mouse, Mouse::Position(), Mouse::Held(MouseButton::Left));
    if (Mouse::Wheel() != 0) {
        const PointerEvent turn{.position = mouse.position, .wheel = Mouse::Wheel() / Mouse::WheelNotch};
        Bubble(mouse.hovered.Get(), &Widget::OnWheel, turn);
    }

    for (const Touch& touch : Touchscreen::Touches()) {
        Pointer& finger = Find(touch.finger);
        finger.lifted = touch.phase == TouchPhase::Ended;
        Track(finger, touch.position, !finger.lifted);
    }
}

bool Pointers::Hover(const Widget& widget) {
    return std::ranges::any_of(All(), [&](const Pointer& p) { return IsWithin(p.hovered.Get(), widget); });
}

bool Pointers::Press(const Widget& widget) {
    return std::ranges::any_of(All(), [&](const Pointer& p) { return IsWithin(p.pressed.Get(), widget); });
}

bool Pointers::Hover(Rect area) {
    return !Cursor::IsLocked() &&
           std::ranges::any_of(All(), [&](const Pointer& p) { return area.Contains(p.position); });
}

bool Pointers::Press(Rect area) {
    return std::ranges::any_of(All(),
                               [&](const Pointer& p) { return p.pressedOverlay && area.Contains(p.pressPosition); });
}

bool Pointers::Click(Rect area) {
    return std::ranges::any_of(All(), [&](const Pointer& p) {
        return p.clickedOverlay && area.Contains(p.pressPosition) && area.Contains(p.position);
    });
}

std::vector<Pointers::Pointer>& Pointers::All() {
    static std::vector<Pointer> pointers;
    return pointers;
}

Pointers::Pointer& Pointers::Find(int id) {
    const auto found = std::ranges::find(All(), id, &Pointer::id);
    return found != All().end() ? *found : All().emplace_back(Pointer{.id = id});
}

void Pointers::Track(Pointer& pointer, Vec2 position, bool down) {
    const Vec2 delta = position - std::exchange(pointer.position, position);
    const bool wasDown = std::exchange(pointer.down, down);
    pointer.hovered = Ui::WidgetAt(position);
    pointer.clickedOverlay = false;
    if (down && !wasDown) Begin(pointer);
    if (wasDown && delta != Vec2{}) Drag(pointer, delta);
    if (wasDown && !down) End(pointer);
}

void Pointers::Begin(Pointer& pointer) {
    pointer.pressPosition = pointer.position;
    pointer.pressed = pointer.hovered;
    pointer.pressedOverlay = !Cursor::IsLocked() && OverlayLayer::Covers(pointer.position);
    if (Ui::_focus && !IsWithin(pointer.pressed.Get(), *Ui::_focus)) Ui::SetFocus(nullptr);
    pointer.dragged = Bubble(pointer.pressed.Get(), &Widget::OnPress, {pointer.position});
}

void Pointers::Drag(Pointer& pointer, Vec2 delta) {
    if (pointer.dragged) {
        if (pointer.dragged->IsActive()) pointer.dragged->OnDrag({pointer.position, delta});
        return;
    }
    const Vec2 travelled = pointer.position - pointer.pressPosition;
    if (!pointer.pressed || Length(travelled) < DragThreshold * pointer.pressed->PixelsPerUnit()) return;
    pointer.dragged = Bubble(pointer.pressed.Get(), &Widget::OnDrag, {pointer.position, travelled});
    if (pointer.dragged) pointer.pressed = nullptr;
}

void Pointers::End(Pointer& pointer) {
    // The click goes to what lay under both the press and the release.
    Widget* target = pointer.dragged ? nullptr : pointer.pressed.Get();
    while (target && !IsWithin(pointer.hovered.Get(), *target)) target = target->Parent();
    pointer.pressed = pointer.dragged = nullptr;
    pointer.clickedOverlay = std::exchange(pointer.pressedOverlay, false);
    Bubble(target, &Widget::OnClick, {pointer.position});
}

Widget* Pointers::Bubble(Widget* widget, Handler handler, const PointerEvent& event) {
    for (; widget && widget->IsActive(); widget = widget->Parent()) {
        if ((widget->*handler)(event)) return widget;
    }
    return nullptr;
}

}  // namespace mt
