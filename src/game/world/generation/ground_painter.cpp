/*
 * Paints a bitmap from a cell's grid, texel by texel. `PaintGround` turns each texel's middle into
 * grid coordinates, `Texel` blends the four samples around it, and `GroundColor` lays the kinds of
 * ground over one another before a grain is multiplied in. Colours depend on world position and
 * the samples alone, so patterns run on across cell borders.
 */
#include "game/world/generation/ground_painter.h"

#include "game/world/generation/ground_grid.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

/// A colour that varies from patch to patch.
struct Mottled {
    Vec3 base;
    Vec3 spread;

    Vec3 At(float noise) const { return base + spread * noise; }
};

constexpr Vec3 SeaFloor{0.22f, 0.2f, 0.16f};
constexpr Vec3 Shore{0.56f, 0.5f, 0.38f};
constexpr Mottled Grass{.base = {0.2f, 0.27f, 0.11f}, .spread = {0.1f, 0.06f, 0.04f}};
constexpr Mottled Burnt{.base = {0.32f, 0.16f, 0.1f}, .spread = {-0.08f, 0.05f, 0.09f}};
constexpr Mottled Rock{.base = {0.36f, 0.34f, 0.32f}, .spread = {0.1f, 0.09f, 0.08f}};
constexpr Vec3 ForestFloor{0.15f, 0.17f, 0.09f};
constexpr Vec3 Snow{0.88f, 0.9f, 0.93f};
constexpr Vec3 Stubble{0.42f, 0.36f, 0.17f};
constexpr Vec3 Crop{0.28f, 0.33f, 0.14f};
constexpr Vec3 TownGround{0.34f, 0.33f, 0.31f};
constexpr Vec3 Gravel{0.36f, 0.34f, 0.3f};

// With the sea level at -2, the shore's colour reaches from 0.5 m under water to 1.6 m above it.
constexpr float SeaFloorBelow = -2.5f;
constexpr float ShoreBelow = -0.4f;
constexpr float FieldStripePeriod = 9;

GroundSample Between(const GroundSample& a, const GroundSample& b, float t) {
    return {.height = Lerp(a.height, b.height, t),
            .roadEdge = Lerp(a.roadEdge, b.roadEdge, t),
            .town = Lerp(a.town, b.town, t),
            .forest = Lerp(a.forest, b.forest, t),
            .scorch = Lerp(a.scorch, b.scorch, t)};
}

/// Striped farmland, in patches of the open country.
Vec3 WithFields(Vec3 color, Vec2 point, float openness) {
    if (openness <= 0) return color;
    const float field = WNoise::Smooth(0.55f, 0.6f, WNoise::Noise(point.x * 0.004f + 9, point.y * 0.004f + 3));
    // The factors 0.6 and 0.8 form a unit vector, so the period is true metres: 4.5 m of crop,
    // then 4.5 m of stubble. `fract` counts up from the floor, which keeps the stripes even across
    // negative coordinates.
    const bool sown = glm::fract((point.x * 0.6f + point.y * 0.8f) / FieldStripePeriod) < 0.5f;
    return Lerp(color, sown ? Crop : Stubble, openness * field);
}

Vec3 GroundColor(Vec2 point, const GroundSample& ground, float slope) {
    // Low ground returns before any other layer, so neither towns nor roads colour it.
    if (ground.height < SeaFloorBelow) return SeaFloor;
    if (ground.height < ShoreBelow) return Shore;

    const float noise = WNoise::Noise(point.x * 0.05f, point.y * 0.05f);
    // Steepness or height alone is enough for rock. The noise shifts the height limit by up to 40
    // m per unit, which breaks up the line.
    const float rock =
        std::max(WNoise::Smooth(0.55f, 0.9f, slope), WNoise::Smooth(190, 260, noise * 40 + ground.height));
    // Snow thins out on slopes above 0.9 and is gone at 1.3, leaving the rock bare.
    const float snow = WNoise::Smooth(300, 330, noise * 50 + ground.height) * (1 - WNoise::Smooth(0.9f, 1.3f, slope));

    // Each layer covers those before it, so the order decides what shows: town ground hides
    // fields, and a road's gravel hides both.
    Vec3 color = Lerp(Grass.At(noise), Burnt.At(noise), ground.scorch);
    color = Lerp(color, ForestFloor, ground.forest * 0.7f * (1 - ground.scorch));
    color = Lerp(color, Rock.At(noise), rock);
    color = Lerp(color, Snow, snow);
    // Where snow begins, rock is already complete for any noise between 0 and 1, so the openness
    // is 0 and no field is drawn over snow.
    if (ground.town < 0.05f && ground.scorch < 0.5f) color = WithFields(color, point, (1 - ground.forest) * (1 - rock));
    color = Lerp(color, TownGround, ground.town * 0.85f);
    // Gravel is full up to 0.5 m from the road's edge and gone at 4 m.
    return Lerp(color, Gravel, 1 - WNoise::Smooth(0.5f, 4, ground.roadEdge));
}

/// A brightness that differs from one texel to the next.
float Grain(Vec2 point) {
    const std::uint32_t hash = WNoise::Hash(static_cast<int>(point.x * 1.3f), static_cast<int>(point.y * 1.3f), 3);
    // Runs from 0.88 to 1.08.
    return static_cast<float>(hash & 255) / 255 * 0.2f + 0.88f;
}

/// Blended between the middles of the grid's squares, or rock and snow would end in 4 m steps.
float SlopeAt(const GroundGrid& grid, Vec2 at) {
    // A square's slope belongs to its middle, hence the half step back. At 0.2 this gives square
    // -1, which the grid's border provides; a plain cast would round -0.3 up to 0.
    const Int2 square(glm::floor(at - 0.5f));
    const Vec2 within = at - 0.5f - Vec2(square);
    const auto alongRow = [&](int row) {
        return Lerp(grid.Slope(square.x, row), grid.Slope(square.x + 1, row), within.x);
    };
    return Lerp(alongRow(square.y), alongRow(square.y + 1), within.y);
}

/// `at` counts grid intervals from the cell's origin.
Pixel Texel(const GroundGrid& grid, Vec2 at) {
    // `at` is never negative here and stays below `Intervals`, so the cast rounds down and the
    // next sample exists.
    const int column = static_cast<int>(at.x);
    const int row = static_cast<int>(at.y);
    const Vec2 within = at - Vec2(column, row);
    const GroundSample ground =
        Between(Between(grid.At(column, row), grid.At(column + 1, row), within.x),
                Between(grid.At(column, row + 1), grid.At(column + 1, row + 1), within.x), within.y);
    const Vec2 point = grid.Where().Origin() + at * GroundGrid::Spacing;
    const Vec3 color = GroundColor(point, ground, SlopeAt(grid, at)) * Grain(point);
    return ToPixel({color.r, color.g, color.b});
}

}  // namespace

Bitmap PaintGround(const GroundGrid& grid, int size) {
    Bitmap bitmap = Bitmap::Filled(size, size);
    // At a size of 256 a texel spans 0.25 intervals, and the first is sampled at 0.125, or 0.5 m
    // into the cell.
    const float intervalsPerTexel = static_cast<float>(GroundGrid::Intervals) / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) bitmap.At(x, y) = Texel(grid, (Vec2(x, y) + 0.5f) * intervalsPerTexel);
    }
    return bitmap;
}

}  // namespace mt
