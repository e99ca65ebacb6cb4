/*
 * Computes the map's icon shapes from formulas instead of loading them. Each shape method hands
 * `MakeSprite` a function of opacity and keeps the texture in a local static, so it is made at the
 * first call and shared afterwards. `Icon` puts such a texture on a widget.
 */
#include "engine/ui/image.h"
#include "game/interface/map/map_data.h"

namespace mt {
namespace {

/// `cover` gives the opacity at a point of the square from (-1, -1) to (1, 1).
TexturePtr MakeSprite(int size, float (*cover)(Vec2)) {
    Bitmap bitmap = Bitmap::Filled(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, which keeps the shape symmetrical: with a size of 32 the
            // outermost points are -0.96875 and 0.96875.
            const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            bitmap.At(x, y) = ToPixel(Color::Shade(1, cover(point)));
        }
    }
    // Most icons are shown at a fraction of this size, where only mip maps keep their edges smooth.
    return Share(std::move(bitmap), {.repeats = false});
}

// Accepts either winding, which `ArrowCover` relies on: its two triangles run in opposite
// directions. Points on an edge count as inside.
bool InTri(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [&](Vec2 from, Vec2 to) { return Dot(point - from, Vec2(to.y - from.y, from.x - to.x)); };
    const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
    return least >= 0 || most <= 0;
}

float ArrowCover(Vec2 point) {
    constexpr Vec2 Tip{0, 0.95f}, Left{-0.72f, -0.8f}, Right{0.72f, -0.8f}, Notch{0, -0.38f};
    return InTri(point, Tip, Left, Right) && !InTri(point, Right, Left, Notch) ? 1 : 0;
}

// The outline's radius swings between 0.45 and 0.98 five times around, with one tip toward +y. The
// factor 30 fades the edge over 1/30, about one pixel at size 64.
float StarCover(Vec2 point) {
    const float towardTip = 0.5f + 0.5f * std::cos(5 * (std::atan2(point.y, point.x) - Pi / 2));
    return (0.45f + 0.53f * towardTip - Length(point)) * 30;
}

}  // namespace

TexturePtr MapData::Circle() {
    static const TexturePtr sprite = MakeSprite(128, [](Vec2 p) { return (1 - Length(p)) * 50; });
    return sprite;
}

TexturePtr MapData::Ring() {
    // Full only at radius 0.94, fading to nothing 1/30 to either side, so the ring spans about
    // 0.907 to 0.973.
    static const TexturePtr sprite = MakeSprite(128, [](Vec2 p) { return 1 - 30 * std::abs(Length(p) - 0.94f); });
    return sprite;
}

TexturePtr MapData::Dot() {
    static const TexturePtr sprite = MakeSprite(32, [](Vec2 p) { return (1 - Length(p)) * 6; });
    return sprite;
}

TexturePtr MapData::Arrow() {
    static const TexturePtr sprite = MakeSprite(64, ArrowCover);
    return sprite;
}

TexturePtr MapData::Star() {
    static const TexturePtr sprite = MakeSprite(64, StarCover);
    return sprite;
}

TexturePtr MapData::Diamond() {
    static const TexturePtr sprite =
        MakeSprite(48, [](Vec2 p) { return (0.95f - std::abs(p.x) - std::abs(p.y)) * 25; });
    return sprite;
}

Image& MapData::Icon(Widget& parent, TexturePtr sprite, Color color, float size, std::string_view name) {
    Image& icon = parent.Add<Image>(name, color, std::move(sprite));
    icon.takesPointer = false;
    icon.Resize(Vec2(size));
    return icon;
}

}  // namespace mt
