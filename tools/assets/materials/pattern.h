#pragma once

// The patterns that textures are painted with. Each is a pure function of a point in the unit square and a seed, and
// repeats across the square's edges, so whatever is painted with them tiles without a seam.

#include <cmath>
#include <cstdint>

#include "ramp.h"

namespace mt::assets {

/// How many features fit across and up one tile.
struct Grid {
    constexpr Grid(int both) : x(both), y(both) {}
    constexpr Grid(int across, int up) : x(across), y(up) {}

    int x;
    int y;
};

/// The dice of one lattice point: the same place and seed always roll the same values.
class Dice {
public:
    Dice(int x, int y, int seed)
        : _bits(Scramble(static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^
                         static_cast<uint32_t>(seed) * 0xC2B2AE3Du)) {}

    /// The point's value number `index`, in 0..1.
    float operator[](uint32_t index) const {
        return static_cast<float>(Scramble(_bits + index * 0x632BE5ABu) >> 8) * 0x1p-24f;
    }

    /// A vector with both components in -1..1.
    Vec2 Slope() const { return Vec2(_bits & 0xFFFFu, _bits >> 16) * 0x1p-15f - 1.0f; }

private:
    static uint32_t Scramble(uint32_t bits) {
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        return bits ^ bits >> 16;
    }

    uint32_t _bits;
};

inline int WrapIndex(int index, int period) {
    const int rest = index % period;
    return rest < 0 ? rest + period : rest;
}

/// Smooth noise, roughly in -1..1.
float Noise(Vec2 uv, Grid grid, int seed);

/// Octaves of noise, each twice as fine and `roughness` times as strong as the last; roughly in -1..1.
float Clouds(Vec2 uv, Grid grid, int octaves, int seed, float roughness = 0.55f);

/// `uv` pushed about by up to `distance`, to make a regular pattern look worn or grown.
Vec2 Warp(Vec2 uv, Grid grid, float distance, int seed);

/// Calls `visit(offset, dice)` for the scattered points, one to a grid cell, that lie around `uv`. The offset leads
/// from the point to `uv`, in cells; every point nearer than one cell is visited.
template <class Visit>
void ForScattered(Vec2 uv, Grid grid, int seed, Visit visit) {
    const Vec2 place = uv * Vec2(grid.x, grid.y);
    const Int2 home(glm::floor(place));
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const Dice dice(WrapIndex(x, grid.x), WrapIndex(y, grid.y), seed);
            visit(place - Vec2(x, y) - (dice.Slope() * 0.5f + 0.5f), dice);
        }
    }
}

/// Where a point lies in a mosaic of irregular cells. Distances are in cells.
struct Cell {
    float toCentre;
    float toEdge;
    Dice dice;
};
Cell Mosaic(Vec2 uv, Grid grid, int seed);

/// 1 inside the round spots that a `share` of the cells hold, 0 elsewhere. `radius` is the largest, in cells.
float Spots(Vec2 uv, Grid grid, float share, float radius, int seed);

/// 1 on a broken network of wandering cracks, 0 elsewhere. `width` is in cells.
float Cracks(Vec2 uv, Grid grid, float width, int seed);

/// 0..1: the stains that rain leaves running down a wall.
float Streaks(Vec2 uv, int seed);

/// One of `count` equal stripes across 0..1.
struct Stripe {
    Stripe(float position, int count)
        : index(WrapIndex(static_cast<int>(std::floor(position * count)), count)),
          along(glm::fract(position * count)),
          toEdge(std::min(along, 1 - along) / count) {}

    int index;
    float along;   ///< 0..1 across the stripe.
    float toEdge;  ///< In tiles.
};

}  // namespace mt::assets
