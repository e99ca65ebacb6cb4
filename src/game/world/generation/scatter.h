#pragma once

#include <vector>

#include "engine/base/math.h"

namespace mt {

class GroundGrid;
struct WorldLayout;

enum class TreeSpecies { Pine, Deciduous, Dry, RedLeaved };
inline constexpr int TreeSpeciesCount = 4;

struct ScatteredTree {
    TreeSpecies species = TreeSpecies::Pine;
    Vec3 position{};
    float yaw = 0;
    float scale = 1;

    Mat4 Matrix() const { return Compose(position, YawRotation(yaw), Vec3(scale)); }
};

struct ScatteredRock {
    Vec3 position{};
    float yaw = 0;
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, YawRotation(yaw), scale); }
};

/// The trees and rocks of one cell, in world positions.
struct Scatter {
    std::vector<ScatteredTree> trees;
    std::vector<ScatteredRock> rocks;
};

/// Tries one spot in every 8 m square, away from water, roads, towns and the hub. Each choice is a hash of the square,
/// so every peer grows the same wood.
Scatter ScatterOver(const WorldLayout& world, const GroundGrid& grid, int mostTrees);

}  // namespace mt
