/*
 * Builds the patterns on two foundations: Noise blends random slopes from grid corners, and Mosaic
 * finds the two nearest scattered points. Clouds sums octaves of Noise and Warp displaces a point
 * with Clouds, while Spots and Cracks read the cell that Mosaic returns. No state survives a call;
 * added seed offsets give the layers within a pattern different dice.
 */
#include "materials/pattern.h"

namespace mt::assets {

float Noise(Vec2 uv, Grid grid, int seed) {
    constexpr float ToUnitRange = 2.2f;
    const Vec2 place = glm::fract(uv) * Vec2(grid.x, grid.y);
    // Rounding can put `place` on the grid's far edge, hence the clamp. The last cell takes its
    // right and top corners from index 0, which closes the tile.
    const int left = std::min(static_cast<int>(place.x), grid.x - 1);
    const int bottom = std::min(static_cast<int>(place.y), grid.y - 1);
    const int right = left + 1 == grid.x ? 0 : left + 1;
    const int top = bottom + 1 == grid.y ? 0 : bottom + 1;
    const Vec2 inside = place - Vec2(left, bottom);
    // This curve has zero slope and curvature at 0 and 1, so no creases show along cell borders.
    const Vec2 ease = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);

    const auto corner = [&](int x, int y, Vec2 at) { return Dot(Dice(x, y, seed).Slope(), inside - at); };
    const float low = Lerp(corner(left, bottom, {0, 0}), corner(right, bottom, {1, 0}), ease.x);
    const float high = Lerp(corner(left, top, {0, 1}), corner(right, top, {1, 1}), ease.x);
    return Lerp(low, high, ease.y) * ToUnitRange;
}

float Clouds(Vec2 uv, Grid grid, int octaves, int seed, float roughness) {
    // Noise is zero on its lattice; shifting each octave keeps those zeros from lining up.
    constexpr Vec2 OctaveShift{0.371f, 0.613f};
    float sum = 0;
    float power = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        uv += OctaveShift;
        sum += strength * Noise(uv, {grid.x << octave, grid.y << octave}, seed * 16 + octave);
        power += strength * strength;
        strength *= roughness;
    }
    // Dividing by the root of the summed squares keeps the contrast similar whatever the number of
    // octaves.
    return sum / std::sqrt(power);
}

Vec2 Warp(Vec2 uv, Grid grid, float distance, int seed) {
    return uv + distance * Vec2(Clouds(uv, grid, 3, seed + 500), Clouds(uv, grid, 3, seed + 600));
}

Cell Mosaic(Vec2 uv, Grid grid, int seed) {
    constexpr float FarAway = 100;
    float nearest = FarAway;
    float second = FarAway;
    Dice owner(0, 0, seed);
    ForScattered(uv, grid, seed, [&](Vec2 offset, Dice dice) {
        const float squared = LengthSquared(offset);
        // Must run before `nearest` changes, so that a beaten nearest becomes second. With 0.2 and
        // 0.5 held, a new 0.1 leaves 0.1 and 0.2.
        second = std::min(second, std::max(squared, nearest));
        if (squared < nearest) {
            nearest = squared;
            owner = dice;
        }
    });
    return {.toCentre = std::sqrt(nearest), .toEdge = (std::sqrt(second) - std::sqrt(nearest)) / 2, .dice = owner};
}

float Spots(Vec2 uv, Grid grid, float share, float radius, int seed) {
    const Cell cell = Mosaic(uv, grid, seed);
    if (cell.dice[0] > share) return 0;
    const float size = radius * (0.4f + 0.6f * cell.dice[1]);
    return Ramp(size, size * 0.4f, cell.toCentre);
}

float Cracks(Vec2 uv, Grid grid, float width, int seed) {
    const float openness = Ramp(-0.05f, 0.55f, Noise(uv, grid, seed + 700));
    // Where the coarse noise closes the cracks, the costlier warp and mosaic are skipped.
    if (openness == 0) return 0;
    const Vec2 wandering = Warp(uv, {grid.x * 4, grid.y * 4}, 0.06f / grid.x, seed);
    return openness * Ramp(width, width * 0.15f, Mosaic(wandering, grid, seed).toEdge);
}

float Streaks(Vec2 uv, int seed) {
    return Ramp(0, 1, Clouds(uv, {28, 2}, 3, seed, 0.7f)) * Ramp(-0.5f, 0.6f, Noise(uv, {5, 2}, seed + 800));
}

}  // namespace mt::assets
