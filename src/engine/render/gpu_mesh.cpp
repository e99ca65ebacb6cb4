/*
 * Turns a mesh into GL buffers and bends skinned vertices on the CPU. The constructor interleaves
 * the vertices and joins all submeshes into one index buffer, remembering each one's range. Bind
 * connects them to the current vertex array, taking position and normal from a separate bent
 * buffer if one is given.
 */
#include "engine/render/gpu_mesh.h"

#include <glm/gtc/packing.hpp>

namespace mt {
namespace {

// Bind reads position and normal at the offsets of BentVertex, so these two must stay first.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t tangent;
    Pixel color;
};

template <class T>
T ItemOr(const std::vector<T>& items, size_t index, T absent) {
    return index < items.size() ? items[index] : absent;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    static uint64_t uploads = 0;
    // Ids are never reused, unlike addresses, so signatures can tell a new mesh from a deleted
    // one.
    _id = ++uploads;

    const std::vector<Vec4> tangents = ComputeTangents(mesh);
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.positions[i], ItemOr(mesh.normals, i, Axis::Up), ItemOr(mesh.uvs, i, {}),
                       glm::packSnorm4x8(tangents[i]), ToPixel(ItemOr(mesh.colors, i, Colors::White))};
    }
    Upload(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);

    Mesh::Indices indices;
    for (const Mesh::Indices& submesh : mesh.submeshes) {
        // Submeshes of 6 and 9 indices get the ranges {0, 6} and {6, 9}.
        _submeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(submesh.size())});
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
}

void GpuMesh::Bind(GLuint bent) const {
    // The index binding belongs to the vertex array, so the caller binds its own beforehand.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, tangent));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    // Both kinds of vertex begin alike.
    if (bent) glBindBuffer(GL_ARRAY_BUFFER, bent);
    const size_t stride = bent ? sizeof(BentVertex) : sizeof(Vertex);
    SetAttribute(0, 3, GL_FLOAT, stride, offsetof(BentVertex, position));
    SetAttribute(1, 3, GL_FLOAT, stride, offsetof(BentVertex, normal));
}

std::vector<BentVertex> Bend(const Mesh& mesh, std::span<const Mat4> skinMatrices) {
    std::vector<BentVertex> bent(mesh.positions.size());
    for (size_t i = 0; i < std::min(bent.size(), mesh.skin.size()); ++i) {
        const auto& [bones, weights] = mesh.skin[i];
        for (int k = 0; k < 4; ++k) {
            if (weights[k] == 0 || bones[k] >= skinMatrices.size()) continue;
            // Sums the places each bone would put the vertex: x at 0 with weight 0.75 and at 4
            // with 0.25 gives 1. The weight of a skipped bone is not shared out.
            bent[i].position += TransformPoint(skinMatrices[bones[k]], mesh.positions[i]) * weights[k];
            bent[i].normal += TransformVector(skinMatrices[bones[k]], mesh.normals[i]) * weights[k];
        }
    }
    return bent;
}

}  // namespace mt
