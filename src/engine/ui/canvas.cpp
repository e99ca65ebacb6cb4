/*
 * Keeps the enabled canvases sorted by order and works out each one's scale from the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui.h"

namespace mt {
namespace {

std::vector<Canvas*> canvases;

}  // namespace

Canvas& Canvas::Create(std::string_view name, int order, Vec2 referenceSize) {
    return Node::Create(name).Add<Canvas>(order, referenceSize);
}

const std::vector<Canvas*>& Canvas::All() {
    return canvases;
}

float Canvas::ScreenScale() const {
    const Vec2 ratio = Ui::ScreenSize() / _referenceSize;
    // A screen twice as wide and half as high as the reference gives the root of 2 * 0.5, still 1.
    return std::sqrt(ratio.x * ratio.y);
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    // Goes in after its equals, so the latest enabled lies on top.
    canvases.insert(std::ranges::upper_bound(canvases, _order, {}, &Canvas::_order), this);
}

void Canvas::OnDisable() {
    Widget::OnDisable();
    std::erase(canvases, this);
}

}  // namespace mt
