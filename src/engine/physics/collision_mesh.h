#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/convex.h"

namespace mt {

struct Mesh;

/// Triangles with a search tree over them: the shape of a `MeshCollider`.
///
/// Building the tree is the costly part of a mesh collider. It touches nothing shared, so a worker may do it, and the
/// result never changes, so any number of colliders and threads may use it.
class CollisionMesh {
public:
    using Triangle = std::array<DVec3, 3>;
    using TriangleVisitor = std::function<void(const Triangle&)>;

    /// Three indices make a triangle, whose front lies on the side of (B - A) x (C - A).
    CollisionMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices);
    /// All the submeshes of a mesh that is drawn.
    static std::shared_ptr<const CollisionMesh> From(const Mesh& mesh);
    ~CollisionMesh();

    const DBounds& Extent() const { return _extent; }

    /// Visits at least the triangles that reach into `region`.
    void VisitWithin(const DBounds& region, const TriangleVisitor& visit) const;
    /// Visits at least the triangles that the segment crosses.
    void VisitAlong(DVec3 from, DVec3 to, const TriangleVisitor& visit) const;

private:
    struct Tree;

    std::vector<glm::vec3> _positions;
    std::vector<uint32_t> _indices;
    DBounds _extent;
    std::unique_ptr<Tree> _tree;  ///< Empty without triangles.
};

/// Points out of the triangle's front, and is as long as twice its area.
inline DVec3 FrontOf(const CollisionMesh::Triangle& triangle) {
    return glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}

}  // namespace mt
