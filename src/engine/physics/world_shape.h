#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collision_mesh.h"

namespace mt {

/// What a collider occupies in the world at one moment. A copy knows no scene, so a worker may read it.
///
/// It is either a mesh under a transform or a convex solid. The solid is round (one or two points and a radius) or a
/// prism (the ring of one end, then the ring of the other).
struct WorldShape {
    std::vector<DVec3> points;
    double radius = 0;

    std::shared_ptr<const CollisionMesh> mesh;
    glm::dmat4 meshToWorld{1};
    glm::dmat4 worldToMesh{1};

    DBounds extent;

    Convex Solid() const { return {points, radius}; }

    /// Visits, in world space, at least those triangles of the mesh that reach into `region`.
    void VisitTrianglesWithin(const DBounds& region, const CollisionMesh::TriangleVisitor& visit) const;
    /// Visits, in world space, at least those triangles of the mesh that the segment crosses.
    void VisitTrianglesAlong(DVec3 from, DVec3 to, const CollisionMesh::TriangleVisitor& visit) const;
};

}  // namespace mt
