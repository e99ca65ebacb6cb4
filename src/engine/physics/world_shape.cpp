/*
 * Lets callers work in world space on a mesh stored in its own space: queries go in through
 * worldToMesh, and the triangles found come back through meshToWorld.
 */
#include "engine/physics/world_shape.h"

namespace mt {
namespace {

DVec3 Transformed(const glm::dmat4& transform, DVec3 point) {
    return transform * glm::dvec4(point, 1);
}

CollisionMesh::Triangle Transformed(const glm::dmat4& transform, const CollisionMesh::Triangle& triangle) {
    return {Transformed(transform, triangle[0]), Transformed(transform, triangle[1]),
            Transformed(transform, triangle[2])};
}

}  // namespace

void WorldShape::VisitTrianglesWithin(const DBounds& region, const CollisionMesh::TriangleVisitor& visit) const {
    // The shape must have a mesh. Each world triangle is a temporary made for the call, so a
    // visitor that keeps one has to copy it.
    mesh->VisitWithin(region.Transformed(worldToMesh),
                      [&](const CollisionMesh::Triangle& local) { visit(Transformed(meshToWorld, local)); });
}

void WorldShape::VisitTrianglesAlong(DVec3 from, DVec3 to, const CollisionMesh::TriangleVisitor& visit) const {
    mesh->VisitAlong(Transformed(worldToMesh, from), Transformed(worldToMesh, to),
                     [&](const CollisionMesh::Triangle& local) { visit(Transformed(meshToWorld, local)); });
}

}  // namespace mt
