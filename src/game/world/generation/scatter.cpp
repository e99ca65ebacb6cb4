/*
 * Walks a cell's 32 by 32 squares row by row and makes each a tree, a rock or nothing. SpotIn
 * picks the point and reads the ground, IsWild drops the spots that must stay clear, and one roll
 * then decides: low values are held against TreeChance, high ones against RockRoll. No generator
 * state passes between squares, so cells can be grown in any order.
 */
#include "game/world/generation/scatter.h"

#include "game/world/generation/ground_grid.h"
#include "game/world/generation/landscape.h"
#include "game/world/generation/world_layout.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr int SquaresPerSide = 32;
constexpr float SquareSize = Cell::Size / SquaresPerSide;
constexpr float LowestGround = -1;
constexpr float RoadClearance = 9;
constexpr float HubClearance = 8;
constexpr float PinesOnlyAbove = 120;
constexpr float RocksAbove = 160;
constexpr float TreeLine = 300;
constexpr float RockySlope = 0.45f;
constexpr float RockRoll = 0.93f;

/// The candidate spot of one square.
struct Spot {
    Cell cell;
    int column;
    int row;
    Vec2 point;
    GroundSample ground;
    float slope;
    float roll;  ///< Low for a tree, high for a rock.
};

Spot SpotIn(const GroundGrid& grid, int column, int row) {
    const Cell cell = grid.Where();
    const auto draw = [&](int salt) {
        // Squares are numbered across the whole world: column 0 of cell 1 is 32, next after column
        // 31 of cell 0. Neighbouring cells therefore do not repeat one another's draws.
        return WNoise::Rand(SquaresPerSide * cell.x + column, SquaresPerSide * cell.z + row, salt);
    };
    const Vec2 point = cell.Origin() + (Vec2(draw(5), draw(6)) + Vec2(column, row)) * SquareSize;
    const Int2 sample((point - cell.Origin()) / GroundGrid::Spacing);
    return {cell, column, row, point, grid.At(sample.x, sample.y), grid.Slope(sample.x, sample.y), draw(7)};
}

bool IsWild(const WorldLayout& world, const Spot& spot) {
    if (spot.ground.height < LowestGround || spot.ground.roadEdge < RoadClearance) return false;
    if (Landscape::HubDist(spot.point.x, spot.point.y) < HubClearance) return false;
    return std::ranges::none_of(world.townsByCell.In(spot.cell), [&](int id) {
        // A town of radius 80 keeps trees and rocks 106 m from its centre: 1.15 * 80 + 14.
        return Distance(spot.point, world.towns[id].c) < 1.15f * world.towns[id].R + 14;
    });
}

float TreeChance(const Spot& spot) {
    const float hardiness = spot.ground.height > TreeLine ? 0.15f : 1;
    // Slope costs nothing up to about 0.31 and rules trees out from about 1.08. On gentle ground
    // below the tree line, forest 1 gives 0.89 and forest 0 still gives 0.04.
    return (spot.ground.forest * 0.85f + 0.04f) * hardiness * Clamp01(1.4f - 1.3f * spot.slope);
}

TreeSpecies SpeciesAt(const Spot& spot) {
    using enum TreeSpecies;
    // Scorch is tested before height, so burnt ground above 120 gets no pines.
    if (spot.ground.scorch > 0.5f) return WNoise::Rand(spot.column, spot.cell.z, spot.row) < 0.55f ? Dry : RedLeaved;
    if (spot.ground.height > PinesOnlyAbove) return Pine;
    return WNoise::Rand(spot.cell.x, spot.column, spot.row) < 0.45f ? Pine : Deciduous;
}

ScatteredTree TreeAt(const Spot& spot) {
    return {.species = SpeciesAt(spot),
            .position = FromGround(spot.point, spot.ground.height - 0.15f),
            .yaw = WNoise::Rand(spot.row, spot.column, 17 * spot.cell.z + spot.cell.x) * 360,
            .scale = WNoise::Rand(spot.column, spot.row, 31 * spot.cell.x + spot.cell.z) * 0.7f + 0.75f};
}

ScatteredRock RockAt(const Spot& spot) {
    // The roll that chose the rock also sizes and turns it: 0.9 at a roll of 0.93, towards 2.86 at
    // 1. That band is narrow, so the yaw factor of 3000 is what spreads it over 210 degrees.
    const float size = (spot.roll - RockRoll) * 28 + 0.9f;
    const float shape = WNoise::Rand(spot.column, spot.row, 13 * spot.cell.x + 5 * spot.cell.z);
    return {.position = FromGround(spot.point, spot.ground.height - 0.25f * size),
            .yaw = spot.roll * 3000,
            .scale = size * Vec3(shape * 0.5f + 1, shape * 0.5f + 0.7f, 1.1f - 0.3f * shape)};
}

}  // namespace

Scatter ScatterOver(const WorldLayout& world, const GroundGrid& grid, int mostTrees) {
    Scatter scatter;
    for (int row = 0; row < SquaresPerSide; ++row) {
        for (int column = 0; column < SquaresPerSide; ++column) {
            const Spot spot = SpotIn(grid, column, row);
            if (!IsWild(world, spot)) continue;
            // Once the cap is reached, later rows lose their trees; those already placed are the
            // same as under a higher cap.
            if (spot.roll < TreeChance(spot) && std::ssize(scatter.trees) < mostTrees) {
                scatter.trees.push_back(TreeAt(spot));
            } else if (spot.roll > RockRoll && (spot.slope > RockySlope || spot.ground.height > RocksAbove)) {
                scatter.rocks.push_back(RockAt(spot));
            }
        }
    }
    return scatter;
}

}  // namespace mt
