#pragma once

#include <functional>

#include "engine/physics/collider.h"

namespace mt {

/// A box collider on a node of its own, sized by the node's scale as the level's blocks are.
Collider& AddBlock(Vec3 center, Vec3 size, Quat rotation = {});
/// A square slab whose top is centred on `top`.
Collider& AddFloor(Vec3 top = {}, float edge = 320);
/// An open sheet of 4 m squares that starts at `corner`; `height` takes x and z measured from there.
Collider& AddTerrain(Vec3 corner, Int2 squares, const std::function<float(float, float)>& height);

}  // namespace mt
