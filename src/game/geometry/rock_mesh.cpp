/*
 * Makes three rocks from an icosahedron whose 20 faces are each split into four, giving 80
 * triangles and 240 vertices. Make puts the corners on the unit sphere, AddFace moves them with
 * Displace and stores the triangle, and Get keeps the finished meshes. The shape depends only on
 * the seed and the corner's position.
 */
#include "game/geometry/rock_mesh.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/random.h"

namespace mt {
namespace {

constexpr float Phi = 1.618034f;
constexpr float Underside = -0.3f;

constexpr Vec3 IcosahedronCorners[] = {{-1, Phi, 0}, {1, Phi, 0}, {-1, -Phi, 0}, {1, -Phi, 0},
                                       {0, -1, Phi}, {0, 1, Phi}, {0, -1, -Phi}, {0, 1, -Phi},
                                       {Phi, 0, -1}, {Phi, 0, 1}, {-Phi, 0, -1}, {-Phi, 0, 1}};
/// Wound to face outward.
constexpr int IcosahedronFaces[][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};

/// Moves a point of the unit sphere onto the rock. Faces that share a corner get the same answer, so no crack opens.
Vec3 Displace(Vec3 p, float seed) {
    // The seed shifts the place where the noise is read, so each seed gives another rock. With
    // lumps and grain both at 0.5 the radius is 1.055: the point (1,0,0) moves out to x = 1.32,
    // while (0,-1,0) would reach -0.9 and is raised to the flat underside at -0.3.
    const float lumps = (PerlinNoise(p.x * 1.9f + seed, p.y * 1.9f + seed * 0.7f) +
                         PerlinNoise(p.y * 2.3f + seed * 1.3f, p.z * 2.3f + seed) +
                         PerlinNoise(p.z * 2.1f + seed * 0.4f, p.x * 2.1f + seed * 1.9f)) /
                        3;
    const float grain = PerlinNoise(p.x * 7 + seed, p.z * 7 + p.y * 3);
    const float radius = lumps * 0.75f + 0.62f + grain * 0.12f;
    return {p.x * radius * 1.25f, std::max(p.y * radius * 0.85f, Underside), p.z * radius};
}

/// Projects along the axis nearest to the face's normal.
Vec2 PlanarUv(Vec3 p, Vec3 normal) {
    // Only the proportions of the normal count, so it need not have unit length. A normal of (0.2,
    // 0.9, 0.3) maps by x and z, one of (0.9, 0.1, 0.2) by z and y.
    const Vec3 n = glm::abs(normal);
    if (n.y > n.x && n.y > n.z) return {p.x, p.z};
    return {n.x > n.z ? p.z : p.x, p.y};
}

void AddFace(Mesh& mesh, std::array<Vec3, 3> corners, float seed) {
    for (Vec3& corner : corners) corner = Displace(corner, seed);
    // Taken after the corners have moved, because the displacement can tilt the face toward
    // another axis.
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    for (const Vec3& corner : corners) {
        // Corners are never shared between triangles, which keeps every facet flat. The index is
        // read before the position is added.
        mesh.submeshes[0].push_back(static_cast<uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner);
        mesh.uvs.push_back(PlanarUv(corner, normal));
    }
}

MeshPtr Make(int seed) {
    Mesh mesh{.name = fmt::format("kamen_{}", seed)};
    mesh.submeshes.resize(1);
    for (const auto& face : IcosahedronFaces) {
        const Vec3 a = Normalized(IcosahedronCorners[face[0]]);
        const Vec3 b = Normalized(IcosahedronCorners[face[1]]);
        const Vec3 c = Normalized(IcosahedronCorners[face[2]]);
        // The neighbouring face adds the same two corners in the other order. Floating-point
        // addition gives the same sum either way, so both faces get an identical midpoint.
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        // Each quarter goes round in the same direction as a, b, c and so still faces outward.
        const std::array<Vec3, 3> quarters[] = {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}};
        for (const auto& quarter : quarters) AddFace(mesh, quarter, static_cast<float>(seed));
    }
    return Share(std::move(mesh));
}

}  // namespace

const MeshPtr& RockMesh::Get(int index) {
    static const std::array<MeshPtr, Count> meshes{Make(11), Make(37), Make(73)};
    // The remainder of a negative number is negative or zero: -1 gives -1, then 2 after adding
    // Count. The second remainder brings 3 to 5 back into range.
    return meshes[(index % Count + Count) % Count];
}

}  // namespace mt
