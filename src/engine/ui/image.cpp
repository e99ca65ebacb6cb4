/*
 * Draws a rectangle of colour or a tinted texture, cut off at the right by its fill.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace mt {

void Image::Draw(Painter& painter) {
    DrawIn(painter, color);
}

void Image::DrawIn(Painter& painter, Color tint) const {
    const Vec2 size = LaidOutSize();
    const Rect area{0, 0, size.x * Clamp01(fill), size.y};
    if (borderWidth > 0) painter.Border(Rect::Between({}, size), borderWidth, borderColor);
    if (texture) {
        // The uv is cut like the area: a fill of 0.25 shows the texture's left quarter, not all of
        // it squeezed.
        painter.Picture(area, texture, tint, {0, 0, Clamp01(fill), 1});
    } else {
        painter.Fill(area, tint);
    }
}

}  // namespace mt
