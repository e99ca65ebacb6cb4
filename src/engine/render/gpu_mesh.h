#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/render/gl.h"

namespace mt {

struct IndexRange {
    int first = 0;
    int count = 0;
};

/// A mesh in GL buffers.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// No two uploads ever have the same.
    uint64_t Id() const { return _id; }
    const std::vector<IndexRange>& Submeshes() const { return _submeshes; }

    /// Points the bound vertex array at this mesh. `bent`, unless 0, holds `BentVertex`es that replace its own.
    void Bind(GLuint bent) const;

private:
    uint64_t _id;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<IndexRange> _submeshes;
};

struct BentVertex {
    Vec3 position;
    Vec3 normal;
};

/// Skins a mesh. It is done here, once for all passes, since a software rasteriser's vertex shaders are slower at it.
std::vector<BentVertex> Bend(const Mesh& mesh, std::span<const Mat4> skinMatrices);

}  // namespace mt
