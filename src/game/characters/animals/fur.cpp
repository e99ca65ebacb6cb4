/*
 * Paints a small texture from a recipe of colours and a pattern, and keeps one finished material
 * for each distinct recipe. Get looks the recipe up by a text key; on a miss, Paint fills the
 * pixels with the colours PatternAt picks, varied in brightness by two finer noises. The cache has
 * no lock, so calls to Get must not overlap.
 */
#include "game/characters/animals/fur.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/random.h"
#include "game/geometry/mats.h"

namespace mt {
namespace {

constexpr int TextureSize = 64;

/// Falls instead of rising when `high` is below `low`.
float Ramp(float low, float high, float value) {
    return SmoothStep(InverseLerp(low, high, value));
}

Color PatternAt(const Fur& fur, float u, float v, float offset) {
    switch (fur.pattern) {
        case Fur::Plain: break;
        case Fur::Stripes: {
            // Six bands fit along v, and the noise bends them: a noise of 1 shifts the wave by
            // 0.45 of a cycle.
            const float wave = std::sin(2 * Pi * (6 * v + 0.9f * (PerlinNoise(offset + 3 * u, 2 * v) - 0.5f)));
            return Lerp(fur.color, fur.markings, 0.85f * Ramp(0.25f, 0.8f, wave));
        }
        case Fur::Spots: return Lerp(fur.color, fur.markings, Ramp(0.62f, 0.7f, PerlinNoise(offset + 9 * u, 9 * v)));
        case Fur::Patches: {
            const float patch = Ramp(0.55f, 0.62f, PerlinNoise(offset + 2.5f * u, 2.5f * v));
            const Color patched = Lerp(fur.color, fur.markings, patch);
            if (fur.third == Colors::Clear) return patched;
            // With its limits reversed, the ramp puts the third colour where this noise is low,
            // full at 0.3 and gone at 0.36. It is laid over the markings.
            return Lerp(patched, fur.third, Ramp(0.36f, 0.3f, PerlinNoise(2.5f * u, offset + 2.5f * v + 5)));
        }
    }
    return fur.color;
}

Bitmap Paint(const Fur& fur) {
    // Each coat reads its own stretch of the noise.
    const float offset = (fur.color.r * 13 + fur.color.g * 7 + static_cast<float>(fur.pattern)) * 3.1f;
    Bitmap bitmap = Bitmap::Filled(TextureSize, TextureSize);
    for (int y = 0; y < TextureSize; ++y) {
        for (int x = 0; x < TextureSize; ++x) {
            const float u = static_cast<float>(x) / TextureSize;
            const float v = static_cast<float>(y) / TextureSize;
            const float tufts = 0.14f * PerlinNoise(offset + 24 * u, 24 * v);
            const float hairs = 0.05f * PerlinNoise(60 * u, offset + 60 * v);
            bitmap.At(x, y) = ToPixel(PatternAt(fur, u, v, offset).Brightened(0.9f + tufts + hairs).WithAlpha(1));
        }
    }
    return bitmap;
}

}  // namespace

const MaterialPtr& Fur::Get(const Fur& fur) {
    static std::map<std::string, MaterialPtr> cache;
    // A miss adds a null entry, which the test below fills. A new field of the recipe must join
    // this key, or recipes that differ only in it would share a material.
    MaterialPtr& material = cache[fmt::format("{}_{}_{}_{}_{}", fur.color.Hex(), static_cast<int>(fur.pattern),
                                              fur.markings.Hex(), fur.third.Hex(), fur.smoothness)];
    if (!material) {
        material = Mats::Untextured(Colors::White, fur.smoothness);
        material->name = "krzno";
        material->baseMap = Share(Paint(fur));
    }
    return material;
}

}  // namespace mt
