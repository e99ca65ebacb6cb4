#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "game/world/generation/cells.h"

namespace mt {

struct WorldLayout;

/// How far the asphalt lies above a road's centre line.
inline constexpr float AsphaltLift = 0.1f;

/// The road segments whose midpoints lie in one cell, relative to the cell's origin. A part that has nothing is null.
struct RoadMeshes {
    MeshPtr surface;
    MeshPtr lines;
    MeshPtr bridges;
};

RoadMeshes BuildRoadMeshes(const WorldLayout& world, Cell cell);

/// The texture of `RoadMeshes::lines`. A line is drawn down the middle of a wider, clear ribbon: far away it then
/// fades, where a bare strip thinner than a pixel would sparkle.
Bitmap RoadLineProfile();

}  // namespace mt
