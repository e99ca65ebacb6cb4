/*
 * Keeps triangles in Bullet's bounding-volume tree and hands those near a box or a segment to a
 * visitor. Bullet reads the positions and indices where this object holds them, so both must stay
 * unchanged for as long as the tree lives. The tree is built once, in the constructor; the two
 * visits only read it, and without triangles they visit nothing.
 */
#include "engine/physics/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/physics/bullet_vectors.h"

namespace mt {
namespace {

class VisitorCallback : public btTriangleCallback {
public:
    explicit VisitorCallback(const CollisionMesh::TriangleVisitor& visit) : _visit(visit) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        _visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

private:
    const CollisionMesh::TriangleVisitor& _visit;
};

btIndexedMesh Describe(const std::vector<glm::vec3>& positions, const std::vector<uint32_t>& indices) {
    btIndexedMesh mesh;
    // Whole triangles only: 36 indices make 12, and one or two left over are ignored.
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
    mesh.m_numVertices = static_cast<int>(positions.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    mesh.m_vertexStride = sizeof(glm::vec3);
    mesh.m_vertexType = PHY_FLOAT;
    return mesh;
}

}  // namespace

struct CollisionMesh::Tree {
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

CollisionMesh::CollisionMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices)
    : _positions(std::move(positions)), _indices(std::move(indices)) {
    // Too few indices for a triangle leave the tree empty and the extent a single point at the
    // origin, not the inverted limits of an empty box.
    if (_indices.size() < 3) {
        _extent.Include(DVec3(0));
        return;
    }
    for (const glm::vec3& position : _positions) _extent.Include(position);
    _tree = std::make_unique<Tree>();
    _tree->triangles.addIndexedMesh(Describe(_positions, _indices));
    // Given before the shape is built, which would otherwise search the vertices for the same box.
    _tree->triangles.setPremadeAabb(ToBullet(_extent.min), ToBullet(_extent.max));
    _tree->shape.emplace(&_tree->triangles, /*useQuantizedAabbCompression=*/true);
}

std::shared_ptr<const CollisionMesh> CollisionMesh::From(const Mesh& mesh) {
    std::vector<uint32_t> indices;
    // The submeshes share one list of positions, so their indices are joined without any shift.
    for (const auto& submesh : mesh.submeshes) indices.insert(indices.end(), submesh.begin(), submesh.end());
    return std::make_shared<CollisionMesh>(mesh.positions, std::move(indices));
}

// Defined here because destroying `_tree` needs the full `Tree`, which the header only declares.
CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::VisitWithin(const DBounds& region, const TriangleVisitor& visit) const {
    if (!_tree || !region.Overlaps(_extent)) return;
    VisitorCallback callback(visit);
    _tree->shape->processAllTriangles(&callback, ToBullet(region.min), ToBullet(region.max));
}

void CollisionMesh::VisitAlong(DVec3 from, DVec3 to, const TriangleVisitor& visit) const {
    if (!_tree) return;
    VisitorCallback callback(visit);
    _tree->shape->performRaycast(&callback, ToBullet(from), ToBullet(to));
}

}  // namespace mt
