/*
 * Samples patches on a grid of u and v and joins them into one mesh, with a separate triangle list
 * for each dye. For a patch, Tessellate adds vertices, then triangles, which add their directions
 * to the normals of their corners; it then merges normals, swells the surface and mirrors a paired
 * patch. The order matters: merging compares positions before the swell moves them, and mirroring
 * copies finished vertices. The steps append to shared arrays, so a patch is known by the index of
 * its first vertex.
 */
#include "people/patch.h"

namespace mt::assets::people {
namespace {

constexpr float WeldDistance = 1e-5f;

void AddVertices(SkinnedMesh& mesh, const Patch& patch, const Grid& grid, const Region& region) {
    for (const float v : grid.rows) {
        for (int column = 0; column <= grid.columns; ++column) {
            const float u = float(column) / float(grid.columns);
            mesh.positions.push_back(patch.shape.at(u, v));
            mesh.normals.emplace_back(0);
            mesh.uvs.push_back(region.corner + region.size * Vec2(u, v));
            mesh.weights.push_back(patch.skin(mesh.positions.back()));
        }
    }
}

void AddTriangle(SkinnedMesh& mesh, Dye dye, glm::uvec3 corners) {
    const Vec3 origin = mesh.positions[corners.x];
    const Vec3 normal = glm::cross(mesh.positions[corners.y] - origin, mesh.positions[corners.z] - origin);
    if (glm::length(normal) < 1e-8f) return;  // collapsed at a pole
    // Normalized first, so that a large triangle bends the shared normal no more than a small one.
    for (int i = 0; i < 3; ++i) mesh.normals[corners[i]] += glm::normalize(normal);
    mesh.triangles[int(dye)].push_back(corners);
}

/// Diagonals are mirrored about the middle column, so that a face shades alike on both sides.
void AddQuads(SkinnedMesh& mesh, Dye dye, const Grid& grid, unsigned first) {
    // A row stores both u = 0 and u = 1: they meet on a closed shape but need different texture
    // coordinates.
    const unsigned stride = grid.columns + 1;
    for (unsigned row = 0; row + 1 < grid.rows.size(); ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const unsigned low = first + row * stride + column;
            const unsigned high = low + stride;
            // With 8 columns, columns 0 to 3 run their diagonal from `low` to `high + 1`, and 4 to
            // 7 from `low + 1` to `high`.
            const bool rising = 2 * column < grid.columns;
            AddTriangle(mesh, dye, {low, low + 1, rising ? high + 1 : high});
            AddTriangle(mesh, dye, {rising ? low : low + 1, high + 1, high});
        }
    }
}

/// Vertices that coincide, at a patch's seam and poles, share one normal.
void SmoothNormals(SkinnedMesh& mesh, size_t first) {
    // Sums read this copy; reading the mesh would feed normals that are already merged into later
    // sums.
    const std::vector<Vec3> own = mesh.normals;
    for (size_t i = first; i < own.size(); ++i) {
        // The tiny upward start gives normalize a direction where no triangle reached a vertex.
        Vec3 sum{0, 1e-6f, 0};
        for (size_t j = first; j < own.size(); ++j) {
            if (glm::distance(mesh.positions[i], mesh.positions[j]) < WeldDistance) sum += own[j];
        }
        mesh.normals[i] = glm::normalize(sum);
    }
}

void Mirror(SkinnedMesh& mesh, Dye dye, unsigned firstVertex, size_t firstTriangle) {
    constexpr Vec3 Flip{-1, 1, 1};
    const unsigned count = unsigned(mesh.positions.size()) - firstVertex;
    for (unsigned i = firstVertex; i < firstVertex + count; ++i) {
        Weights weights;
        for (int bone = 0; bone < BoneCount; ++bone) weights[Opposite(bone)] = mesh.weights[i][bone];
        mesh.positions.push_back(mesh.positions[i] * Flip);
        mesh.normals.push_back(mesh.normals[i] * Flip);
        mesh.uvs.push_back(mesh.uvs[i]);
        mesh.weights.push_back(weights);
    }
    std::vector<glm::uvec3>& triangles = mesh.triangles[int(dye)];
    // `end` is fixed before the loop, which appends to the list it reads.
    for (size_t i = firstTriangle, end = triangles.size(); i < end; ++i) {
        const glm::uvec3 corners = triangles[i] + count;
        // Flipping x turns a triangle inside out, so two corners swap to face it outward again.
        triangles.emplace_back(corners.x, corners.z, corners.y);
    }
}

}  // namespace

SkinnedMesh Tessellate(std::span<const Patch> patches, std::span<const Region> regions, Detail detail) {
    SkinnedMesh mesh;
    for (size_t i = 0; i < patches.size(); ++i) {
        const Patch& patch = patches[i];
        const Grid& grid = detail == Detail::Near ? patch.shape.near : patch.shape.far;
        if (grid.columns == 0) continue;
        const auto firstVertex = unsigned(mesh.positions.size());
        const size_t firstTriangle = mesh.triangles[int(patch.dye)].size();
        AddVertices(mesh, patch, grid, regions[i]);
        AddQuads(mesh, patch.dye, grid, firstVertex);
        SmoothNormals(mesh, firstVertex);
        // Coinciding vertices share a normal by now, so they move together and the seam stays
        // closed.
        for (size_t v = firstVertex; v < mesh.positions.size(); ++v) mesh.positions[v] += mesh.normals[v] * grid.swell;
        if (patch.paired) Mirror(mesh, patch.dye, firstVertex, firstTriangle);
    }
    return mesh;
}

}  // namespace mt::assets::people
