#pragma once

#include <vector>

#include "game/world/generation/cells.h"

namespace mt {

struct WorldLayout;

/// What is known of the ground at one point.
struct GroundSample {
    float height = 0;
    float roadEdge = 0;  ///< The distance to the nearest road's edge.
    float town = 0;      ///< 1 in the heart of a town, falling to 0 at its radius.
    float forest = 0;
    float scorch = 0;
};

/// The ground of one cell, sampled every 4 m. Meshes, texels and trees only index or interpolate it.
class GroundGrid {
public:
    static constexpr int Intervals = 64;
    static constexpr float Spacing = Cell::Size / Intervals;

    GroundGrid(const WorldLayout& world, Cell cell);

    /// Columns run along x and rows along z, from 0 to `Intervals`, with a border at -1 and `Intervals` + 1 so that
    /// neighbouring cells agree on their normals.
    const GroundSample& At(int column, int row) const { return _samples[Index(column, row)]; }
    /// Rise over run in the square that begins at that sample.
    float Slope(int column, int row) const;
    Vec3 Normal(int column, int row) const;

    Cell Where() const { return _cell; }
    /// Without the border.
    float LowestHeight() const;

private:
    static constexpr int Side = Intervals + 3;

    static int Index(int column, int row) { return (row + 1) * Side + column + 1; }

    Cell _cell;
    std::vector<GroundSample> _samples;
};

}  // namespace mt
