#pragma once

// The interface is a tree of widgets under a `Canvas`, one widget to a node, drawn parents first and in the order
// they were made. Sizes are canvas units and y is up.
//
// A widget gets its rectangle in one of two ways. If its parent is a `Stack`, the parent lines it up with its
// siblings, by the size it prefers. Otherwise it places itself on its parent's rectangle: `Pin`, `Stretch`, `Anchor`.
// Layout is lazy, and looks only at the branches in which something changed.
//
//     Widget& column = canvas.Add("column").SetStack({.spacing = 4}).Pin(Align::UpperLeft, {24, -18}, {320, 100});
//     column.Add<Label>("name", "Zirko", TextStyle{.size = 15});
//     column.Add<Image>("bar", Colors::White).Prefer({280, 14});

#include <array>
#include <optional>
#include <utility>

#include "engine/base/bounds.h"
#include "engine/scene/node.h"
#include "engine/ui/align.h"

namespace mt {

struct Painter;
struct Keystroke;

enum class Flow { Down, Right };

struct Padding {
    constexpr Padding(float all = 0) : left(all), right(all), bottom(all), top(all) {}
    constexpr Padding(float left, float right, float bottom, float top)
        : left(left), right(right), bottom(bottom), top(top) {}

    bool operator==(const Padding&) const = default;

    float left, right, bottom, top;
};

/// Lines up a widget's shown children. When they do not fit, all shrink by the same share toward their minimum.
struct Stack {
    Flow flow = Flow::Down;
    float spacing = 0;
    Padding padding{};
    Align align = Align::UpperLeft;  ///< Where the children sit when there is room to spare.
    bool stretch = false;            ///< Every child takes the full breadth, across the flow.

    bool operator==(const Stack&) const = default;
};

/// How a widget that places itself grows beyond its own height, about its pivot, for what it holds.
enum class Grow { Never, ToMinimum, ToPreferred };

/// The shape to which a widget cuts what lies beneath it. The circle is the one that fits the widget's width.
enum class ClipShape { None, Rectangle, Circle };

/// The mouse or a finger, in screen pixels; see `Widget::ToLocal`.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};     ///< Of a drag.
    float wheel = 0;  ///< In notches, positive away from the player.
};

/// What a widget needs along one axis.
struct Extent {
    float minimum = 0;
    float preferred = 0;
};

/// A rectangle that draws nothing by itself and takes no pointer.
class Widget : public Component {
public:
    // These do not affect the layout, and apply to everything beneath the widget too.
    float alpha = 1;
    float rotation = 0;  ///< Degrees anticlockwise about the pivot.
    float scale = 1;     ///< About the pivot.
    ClipShape clip = ClipShape::None;

    // The tree

    /// Makes a widget on a new child node. It starts with no size, at this one's centre.
    template <class T = Widget, class... Args>
    T& Add(std::string_view name, Args&&... args) {
        return Owner().AddChild(name).Add<T>(std::forward<Args>(args)...);
    }
    /// Null for a canvas.
    Widget* Parent() const { return _parent; }
    /// Destroys the widget with its node and all beneath it.
    void Remove() { Owner().Destroy(); }
    void Clear() { Owner().DestroyChildren(); }
    /// A hidden widget takes no room.
    Widget& Show(bool shown = true);
    bool IsShown() const { return Owner().IsActive(); }
    void BringToFront();
    void SendToBack();

    // Placing itself

    /// Puts that place of the widget (its pivot from now on) at `offset` from the same place of its parent.
    Widget& Pin(Align place, Vec2 offset, Vec2 size);
    /// Ties the bottom-left and top-right corners to fractions of the parent, which may lie outside 0..1.
    Widget& Anchor(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    /// Covers the parent.
    Widget& Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {}) { return Anchor({0, 0}, {1, 1}, offsetMin, offsetMax); }
    /// The point, in fractions of the widget, that `MoveTo` places and that it turns, scales and grows about.
    Widget& SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchor.
    Widget& MoveTo(Vec2 offset);
    Vec2 Offset() const { return _offset; }
    /// The size; between anchors that are apart, what is added to their distance.
    Widget& Resize(Vec2 size);
    Widget& SetGrow(Grow grow);
    /// Scales the widget down whenever it would be larger than its parent, less a margin.
    Widget& ShrinkToFit(float margin);

    // Stacks

    Widget& SetStack(Stack stack);
    /// How the widget lines up its children; none when it lines up none.
    const std::optional<Stack>& Stacking() const { return _stack; }
    /// The size to ask a stack for, in place of the content's own. A negative side leaves that one to the content.
    Widget& Prefer(Vec2 size);
    Widget& PreferWidth(float width) { return Prefer({width, _preferred.y}); }
    Widget& PreferHeight(float height) { return Prefer({_preferred.x, height}); }
    /// The size below which an over-full stack does not shrink it along the flow.
    Widget& SetMinimum(Vec2 size);

    // The outcome. Each of these brings the layout up to date first.

    Vec2 Size();
    /// The upright box round the widget, in screen pixels.
    Rect ScreenBounds();
    /// From screen pixels to canvas units from the widget's bottom-left corner.
    Vec2 ToLocal(Vec2 screenPoint);
    float PixelsPerUnit();

    // Input

    /// Whether a pointer is over the widget or something beneath it, and whether one is held down there.
    bool IsHovered() const;
    bool IsPressed() const;
    /// Sends the keyboard here, and not to the game, until the focus moves on or the widget is hidden.
    void Focus();
    void Unfocus();
    bool HasFocus() const;

protected:
    void OnAdded() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override;
    void OnDestroy() override;

    /// What the content needs along x (0) or y (1). The width is settled before the height is asked for.
    virtual Extent Measure(int axis);
    /// Call it when `Measure` would answer differently.
    void Invalidate();
    /// The size as last laid out, for use while measuring and drawing.
    Vec2 LaidOutSize() const { return _size; }

    /// Where `clip` cuts what lies beneath the widget, from its bottom-left corner: by default all of it.
    virtual Rect ClipArea() const { return Rect::Between({}, _size); }

    /// Both draw from the widget's bottom-left corner: under its children, who inherit the painter, and over them.
    virtual void Draw(Painter& /*painter*/) {}
    virtual void DrawOver(Painter& /*painter*/) {}

    /// The topmost widget that takes the pointer is offered each event, then its ancestors, until one returns true.
    virtual bool TakesPointer() const { return false; }
    /// A widget that takes the press gets every movement as a drag until the release.
    virtual bool OnPress(const PointerEvent& /*event*/) { return false; }
    /// A drag that somebody takes cancels the click.
    virtual bool OnDrag(const PointerEvent& /*event*/) { return false; }
    virtual bool OnClick(const PointerEvent& /*event*/) { return false; }
    virtual bool OnWheel(const PointerEvent& /*event*/) { return false; }

    virtual void OnKeystroke(const Keystroke& /*stroke*/) {}
    /// Not called when the focus is lost by hiding or removing the widget.
    virtual void OnFocusChanged(bool /*focused*/) {}

private:
    friend class Layout;
    friend class Pointers;
    friend class Ui;
    friend class WidgetTree;

    template <class T>
    Widget& Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Invalidate();
        return *this;
    }

    Widget* _parent = nullptr;
    std::vector<Widget*> _children;  ///< A destroyed one stays here, inactive, until the frame ends.

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _offset, _extraSize;
    Vec2 _preferred{-1}, _minimum;
    std::optional<Stack> _stack;
    std::optional<float> _fitMargin;
    Grow _grow = Grow::Never;

    std::array<std::optional<Extent>, 2> _measured;
    Vec2 _corner;  ///< The bottom-left one, from the parent's.
    Vec2 _size;
    bool _dirty = true;  ///< Its children must be placed again. If so, so must every ancestor's.
};

}  // namespace mt
