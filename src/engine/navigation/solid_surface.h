#pragma once

#include <optional>

#include "engine/navigation/tile_baker.h"

namespace mt {

/// Visits the shape's surface as outward-facing triangles: at least the part within `region`.
void VisitSurface(const WorldShape& shape, const DBounds& region, const CollisionMesh::TriangleVisitor& visit);

/// The ground that a solid stands on; nothing for meshes and for solids that lean.
std::optional<Footprint> UprightFootprint(const WorldShape& shape);

}  // namespace mt
