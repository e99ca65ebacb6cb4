#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/graphics/mesh.h"

namespace mt {

/// One face of an axis-aligned box.
struct BoxFace {
    Vec3 normal;
    Vec3 across;  ///< To the right, seen from outside.
    Vec3 up;

    /// The corner at a texture coordinate of 0 or 1 each way, on a box of this size around the origin.
    Vec3 Corner(Vec2 uv, Vec3 size) const {
        return (normal + across * (2 * uv.x - 1) + up * (2 * uv.y - 1)) * size * 0.5f;
    }
};

inline constexpr std::array<BoxFace, 6> BoxFaces{{
    {Axis::Right, Axis::Forward, Axis::Up},
    {Axis::Left, Axis::Back, Axis::Up},
    {Axis::Up, Axis::Right, Axis::Forward},
    {Axis::Down, Axis::Left, Axis::Forward},
    {Axis::Forward, Axis::Left, Axis::Up},
    {Axis::Back, Axis::Right, Axis::Up},
}};

inline constexpr std::array<Vec2, 4> FaceCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// Appends a box to a mesh of one submesh. `uvAt(face, corner)` maps each of `FaceCorners` to the texture.
template <class UvAt>
void AppendBox(Mesh& mesh, Vec3 center, Vec3 size, UvAt uvAt) {
    mesh.submeshes.resize(1);
    for (const BoxFace& face : BoxFaces) {
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (const Vec2& corner : FaceCorners) {
            mesh.positions.push_back(center + face.Corner(corner, size));
            mesh.normals.push_back(face.normal);
            mesh.uvs.push_back(uvAt(face, corner));
        }
        for (const uint32_t corner : {0, 2, 1, 0, 3, 2}) mesh.submeshes[0].push_back(first + corner);
    }
}

}  // namespace mt
