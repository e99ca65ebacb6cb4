#include "game/interface/kit/scrim.h"

#include "engine/ui/painter.h"

namespace mt {
namespace {

constexpr Color Shade{0.02f, 0.015f, 0.02f, 0.62f};
/// The share of each side over which the shade fades in, and how far it reaches beyond the widget, in its sizes.
constexpr Vec2 Feather{0.14f, 0.3f};
constexpr Vec2 Overhang{0.1f, 0.3f};

TexturePtr SoftPatch() {
    constexpr int Size = 48;
    Bitmap bitmap = Bitmap::Filled(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 inward = (0.5f - glm::abs(Vec2(x, y) / (Size - 1.0f) - 0.5f)) / Feather;
            bitmap.At(x, y) = ToPixel(Color::Shade(1, SmoothStep(inward.x) * SmoothStep(inward.y)));
        }
    }
    return Share(std::move(bitmap), SpriteSampling);
}

}  // namespace

void Scrim::Draw(Painter& painter) {
    static const TexturePtr patch = SoftPatch();
    const Vec2 size = LaidOutSize();
    painter.Picture(Rect::Between(-size * Overhang, size + size * Overhang), patch, Shade);
}

}  // namespace mt
