#pragma once

#include <span>

#include "engine/ui/painter.h"
#include "engine/ui/text_block.h"

namespace mt {

/// What the `Overlay`s have asked for in this frame.
class OverlayLayer {
public:
    struct Item {
        Rect area;  ///< In units of `scale` pixels, y up.
        float scale = 1;
        Color background;
        bool takesPointer = false;
        TextBlock text;

        Rect ScreenBounds() const { return Rect::Between(area.Min() * scale, area.Max() * scale); }
    };

    /// Items are used again in the next frame, so a text that stays the same is laid out only once.
    static Item& Add(Rect area, float scale, std::string_view text = "");
    static std::span<Item> Items() { return {_items.data(), _count}; }
    static void Clear() { _count = 0; }

    static bool Covers(Vec2 screenPoint);
    static void Draw(Painter painter);

private:
    static inline std::vector<Item> _items;
    static inline size_t _count = 0;
};

}  // namespace mt
