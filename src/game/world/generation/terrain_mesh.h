#pragma once

#include "engine/graphics/mesh.h"

namespace mt {

class GroundGrid;

/// A cell's ground, relative to the cell's origin, from every `stride`-th sample and with a hole for the hub.
/// A skirt hangs from its edges to hide the cracks against a neighbour of another stride.
MeshPtr TerrainMesh(const GroundGrid& grid, int stride);

/// The sea's surface over one cell.
MeshPtr WaterMesh();

}  // namespace mt
