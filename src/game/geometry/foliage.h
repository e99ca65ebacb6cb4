#pragma once

#include <cstddef>

#include "engine/graphics/mesh.h"

namespace mt {

/// Makes tree crowns out of smooth solids.
class Foliage {
public:
    /// The same mesh with each vertex of one submesh pushed aside by up to `reach`, which breaks up its outline.
    static MeshPtr Ruffled(const MeshPtr& smooth, size_t submesh, float reach);
    /// A bunch of boughs to stand in for a ball one unit across, with sprays that reach a little beyond it.
    static const MeshPtr& Clump();
};

}  // namespace mt
