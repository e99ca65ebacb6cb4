#pragma once

#include "engine/ui/image.h"

namespace mt {

/// A window onto a taller list, moved by the wheel, by dragging, or by the bar that appears when there is more to see.
class ScrollView final : public Image {
public:
    using Image::Image;

    float sensitivity = 30;  ///< Canvas units to a line of the wheel; a notch is three lines.
    Color barColor = Color::Shade(1, 0.3f);

    /// Makes the list: as wide as the view and as tall as its children.
    Widget& MakeList(std::string_view name, Stack stack);

    /// How far the list has moved up.
    float Scrolled() const;
    void ScrollTo(float distance);
    /// Scrolls a widget of the list to the middle of the view, as far as that is possible.
    void Reveal(Widget& widget);

private:
    void LateUpdate() override { ScrollTo(Scrolled()); }
    /// The list's own area: within its padding, whatever that is when drawn, so that a row scrolled past it is cut
    /// where the rows begin, no sliver of one shows in the padding along the view's edge, and a row at rest is whole.
    Rect ClipArea() const override;
    void DrawOver(Painter& painter) override;
    bool OnPress(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    /// How much of the list does not fit.
    float Overflow();

    Ref<Widget> _list;
    bool _holdingBar = false;
};

}  // namespace mt
