#pragma once

// A mesh is plain data: fill one in, on any thread, then `Share` it. A shared mesh never changes, so the renderer
// uploads it when it first draws it and frees its copy when the last user lets go.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"

namespace mt {

/// The bones that move a vertex, as indices into `Mesh::bindPoses`. The weights add up to 1.
struct SkinWeights {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles over one list of vertices. Each list but `positions` is either empty or as long as `positions`.
struct Mesh {
    /// Three to a triangle. The front of A, B, C lies on the side of (B - A) x (C - A).
    using Indices = std::vector<uint32_t>;

    std::string name{};
    std::vector<Vec3> positions{};
    std::vector<Vec3> normals{};
    std::vector<Vec2> uvs{};  ///< The renderer derives the tangents from these.
    std::vector<Color> colors{};
    std::vector<Indices> submeshes{};  ///< One for each material; some may be empty.
    std::vector<SkinWeights> skin{};
    std::vector<Mat4> bindPoses{};  ///< For each bone, from the mesh's space into the bone's, at rest.
    Bounds bounds{};                ///< Set by `Share`.

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const;

    /// Gives each vertex the mean of its triangles' normals, by area; up, where they have none.
    void RecalculateNormals();
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh: works out its bounds and, if it has none, its normals.
MeshPtr Share(Mesh mesh);

/// For each vertex, the direction of growing u, and in w the sign that turns normal x tangent toward growing v.
/// Zero where the texture coordinates give no direction.
std::vector<Vec4> ComputeTangents(const Mesh& mesh);

}  // namespace mt
