/*
 * Keeps a pool of items of which the first `_count` belong to this frame; Clear resets the count
 * and leaves the items for reuse.
 */
#include "engine/ui/overlay_layer.h"

namespace mt {

OverlayLayer::Item& OverlayLayer::Add(Rect area, float scale, std::string_view text) {
    // Growing may move every item, so a reference from an earlier Add must not be used after this.
    if (_count == _items.size()) _items.emplace_back();
    Item& item = _items[_count++];
    item.area = area;
    item.scale = scale;
    // A reused item still has its old values, so each call resets them.
    item.background = Colors::Clear;
    item.takesPointer = false;
    item.text.SetText(text);
    return item;
}

bool OverlayLayer::Covers(Vec2 screenPoint) {
    return std::ranges::any_of(
        Items(), [&](const Item& item) { return item.takesPointer && item.ScreenBounds().Contains(screenPoint); });
}

void OverlayLayer::Draw(Painter painter) {
    for (Item& item : Items()) {
        painter.placement.xAxis = {item.scale, 0};
        painter.Fill(item.area, item.background);
        item.text.Draw(painter, item.area);
    }
}

}  // namespace mt
