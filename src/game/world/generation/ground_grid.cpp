/*
 * Evaluates the world once at each grid point of a cell, border included, when the grid is built.
 * Slopes, normals and the lowest height are then worked out from the stored samples alone.
 */
#include "game/world/generation/ground_grid.h"

#include "game/world/generation/landscape.h"
#include "game/world/generation/world_layout.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

GroundSample SampleAt(const WorldLayout& world, Vec2 point) {
    GroundSample sample{.forest = Landscape::Forest(point.x, point.y), .scorch = Landscape::Scorch(point.x, point.y)};
    // Also fills in `roadEdge`, which nothing else here sets.
    sample.height = world.Height(point.x, point.y, sample.roadEdge);
    for (const int id : world.townsByCell.In(Cell::At(point))) {
        const Town& town = world.towns[id];
        // Full out to three quarters of the radius. Where towns overlap the strongest counts, so
        // the share stays within 1.
        sample.town = std::max(sample.town, 1 - WNoise::Smooth(0.75f * town.R, town.R, Distance(point, town.c)));
    }
    return sample;
}

}  // namespace

GroundGrid::GroundGrid(const WorldLayout& world, Cell cell) : _cell(cell), _samples(std::size_t{Side} * Side) {
    for (int row = -1; row <= Intervals + 1; ++row) {
        for (int column = -1; column <= Intervals + 1; ++column) {
            _samples[Index(column, row)] = SampleAt(world, cell.Origin() + Vec2(column, row) * Spacing);
        }
    }
}

// Looks one sample ahead, so `column` and `row` may run from -1 to `Intervals`.
float GroundGrid::Slope(int column, int row) const {
    const Vec2 rise = Vec2(At(column + 1, row).height, At(column, row + 1).height) - At(column, row).height;
    return Length(rise / Spacing);
}

// Looks one sample to either side, 8 m in all, so the border's own samples have no normal.
Vec3 GroundGrid::Normal(int column, int row) const {
    return Normalized(Vec3(At(column - 1, row).height - At(column + 1, row).height, 2 * Spacing,
                           At(column, row - 1).height - At(column, row + 1).height));
}

float GroundGrid::LowestHeight() const {
    float lowest = Infinity;
    for (int row = 0; row <= Intervals; ++row) {
        for (int column = 0; column <= Intervals; ++column) lowest = std::min(lowest, At(column, row).height);
    }
    return lowest;
}

}  // namespace mt
