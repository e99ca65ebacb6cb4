#pragma once

#include "engine/graphics/mesh.h"

namespace mt {

/// The three shapes of every rock in the game: about 2.6 m long, flat-shaded, cut flat 0.3 m below their origin, and
/// the same in every run.
class RockMesh {
public:
    static constexpr int Count = 3;

    /// Any index will do: it wraps, also from below zero.
    static const MeshPtr& Get(int index);
};

}  // namespace mt
