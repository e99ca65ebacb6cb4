/*
 * Turns rectangles in a widget's space into tinted quads on a draw list. Fill and Border end in
 * Picture, which applies placement, alpha and clip. Within and InPixelsFrom return changed copies,
 * so the painter they start from stays as it was.
 */
#include "engine/ui/painter.h"

namespace mt {
namespace {

std::array<Vec2, 4> Corners(Rect area) {
    return {area.Min(), Vec2(area.Max().x, area.y), area.Max(), Vec2(area.x, area.Max().y)};
}

Rect OnWholePixels(Rect area) {
    return Rect::Between(glm::round(area.Min()), glm::round(area.Max()));
}

}  // namespace

Vec2 Placement::Undo(Vec2 point) const {
    const Vec2 offset = point - origin;
    const float squaredScale = LengthSquared(xAxis);
    // At scale 0 all points fall together and nothing can be undone; infinity lies outside every
    // finite rectangle.
    if (squaredScale == 0) return Vec2(Infinity);
    return Vec2(Dot(offset, xAxis), Dot(offset, {-xAxis.y, xAxis.x})) / squaredScale;
}

Rect Placement::Enclose(Rect area) const {
    const Vec2 reach = glm::abs(xAxis);
    // A quarter turn has a reach of (0, 1), so 4 by 2 becomes 2 by 4.
    return Rect::Around(Apply(area.Center()), reach * area.width + Vec2(reach.y, reach.x) * area.height);
}

void Painter::Fill(Rect area, Color color) const {
    if (!placement.IsUpright()) return Picture(area, nullptr, color);
    Painter onScreen = *this;
    // The rectangle is already in pixels, so the placement must not apply twice. Alpha and clip
    // stay.
    onScreen.placement = {};
    onScreen.Picture(OnWholePixels(placement.Enclose(area)), nullptr, color);
}

void Painter::Border(Rect area, float width, Color color) const {
    const Rect outer = area.Grown(width);
    Fill({outer.x, outer.y, outer.width, width}, color);
    Fill({outer.x, area.Max().y, outer.width, width}, color);
    // The sides leave the corners to the strips above and below, so a translucent border does not
    // darken there.
    Fill({outer.x, area.y, width, area.height}, color);
    Fill({area.Max().x, area.y, width, area.height}, color);
}

void Painter::Picture(Rect area, const TexturePtr& texture, Color color, Rect uv) const {
    const Pixel tint = ToPixel(color.WithAlpha(Clamp01(color.a) * alpha));
    if (tint.a == 0 || area.width <= 0 || area.height <= 0 || !CanShow(area)) return;
    const auto corners = Corners(area);
    const auto uvs = Corners(uv);
    std::array<DrawList::Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {placement.Apply(corners[i]), uvs[i], tint};
    list->Add(quad, texture, clip);
}

Painter Painter::Within(Rect area) const {
    const Rect pixels = OnWholePixels(placement.Enclose(area));
    const Vec2 min = glm::max(pixels.Min(), clip.rect.Min());
    Painter inner = *this;
    // Where the areas do not meet, the outer max gives an empty clip instead of a negative size.
    inner.clip.rect = Rect::Between(min, glm::max(min, glm::min(pixels.Max(), clip.rect.Max())));
    return inner;
}

Painter Painter::InPixelsFrom(Vec2 point) const {
    Painter inner = *this;
    // Normalizing drops the scale but keeps the turn.
    inner.placement = {glm::round(placement.Apply(point)), Normalized(placement.xAxis)};
    return inner;
}

}  // namespace mt
