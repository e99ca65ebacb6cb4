/*
 * Finishes plain mesh data for drawing: normals, bounds and tangents. Both normals and tangents
 * are made the same way, by summing a vector from each triangle into its three corners and then
 * normalizing the sums, so vertices that triangles share come out smooth. `Share` is the last
 * step, after which the mesh is const.
 */
#include "engine/graphics/mesh.h"

namespace mt {
namespace {

template <class Visitor>
void ForEachTriangle(const Mesh& mesh, Visitor visit) {
    for (const Mesh::Indices& indices : mesh.submeshes) {
        // One or two indices left over at the end make no triangle and are passed over, in step
        // with the division in `TriangleCount`.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// Unlike `Normalized`, this keeps the direction of the tiny vectors that tiny triangles give.
Vec3 DirectionOr(Vec3 v, Vec3 fallback) {
    const float length = Length(v);
    return length > 1e-18f ? v / length : fallback;
}

void ShrinkToFit(auto&... lists) {
    (lists.shrink_to_fit(), ...);
}

}  // namespace

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const Indices& indices : submeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{});
    ForEachTriangle(*this, [&](uint32_t a, uint32_t b, uint32_t c) {
        // The cross product is twice as long as the triangle's area, so the plain sum already
        // weights by area.
        const Vec3 area = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const uint32_t corner : {a, b, c}) normals[corner] += area;
    });
    for (Vec3& normal : normals) normal = DirectionOr(normal, Axis::Up);
}

MeshPtr Share(Mesh mesh) {
    // Normals that are not one to a vertex are replaced, which also covers a mesh without any.
    if (mesh.normals.size() != mesh.positions.size()) mesh.RecalculateNormals();
    ShrinkToFit(mesh.positions, mesh.normals, mesh.uvs, mesh.colors);
    for (Mesh::Indices& indices : mesh.submeshes) ShrinkToFit(indices);
    mesh.bounds = {};
    for (const Vec3& position : mesh.positions) mesh.bounds.Include(position);
    return std::make_shared<const Mesh>(std::move(mesh));
}

std::vector<Vec4> ComputeTangents(const Mesh& mesh) {
    const size_t count = mesh.positions.size();
    std::vector<Vec4> tangents(count);
    if (mesh.uvs.size() != count || mesh.normals.size() != count) return tangents;

    std::vector<Vec3> alongU(count), alongV(count);
    ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 ab = mesh.positions[b] - mesh.positions[a], ac = mesh.positions[c] - mesh.positions[a];
        const Vec2 uvAb = mesh.uvs[b] - mesh.uvs[a], uvAc = mesh.uvs[c] - mesh.uvs[a];
        // The sign stands in for dividing by the determinant, so a triangle counts by its area in
        // the texture. With uvAb = (-1, 0) and uvAc = (0, 1) it is -1, and u grows along -ab.
        const float mirror = Sign(uvAb.x * uvAc.y - uvAc.x * uvAb.y);
        for (const uint32_t corner : {a, b, c}) {
            alongU[corner] += (ab * uvAc.y - ac * uvAb.y) * mirror;
            alongV[corner] += (ac * uvAb.x - ab * uvAc.x) * mirror;
        }
    });
    for (size_t i = 0; i < count; ++i) {
        const Vec3 normal = mesh.normals[i];
        // Taking away the part along the normal leaves the tangent in the surface.
        const Vec3 tangent = DirectionOr(alongU[i] - normal * Dot(normal, alongU[i]), {});
        tangents[i] = {tangent, Sign(Dot(Cross(normal, tangent), alongV[i]))};
    }
    return tangents;
}

}  // namespace mt
