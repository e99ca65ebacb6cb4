#pragma once

#include <span>

#include "engine/graphics/drawable.h"
#include "engine/graphics/listed.h"

namespace mt {

/// Shows one mesh in many places that have no node of their own, as the trees of a wood. The renderer culls each
/// copy for each pass and chooses `distantMesh` for each that is far away.
class InstancedRenderer final : public Listed<InstancedRenderer, MeshDrawable> {
public:
    using Listed::Listed;

    /// The matrices lead into the world: the node's own pose plays no part.
    void SetInstances(std::vector<Mat4> instances);
    std::span<const Mat4> Instances() const { return _instances; }

    /// How far any copy's mesh can reach from that copy's position.
    float Reach() const;
    Bounds WorldBounds() const override { return _positions.Grown(Reach()); }

private:
    std::vector<Mat4> _instances;
    Bounds _positions;
    float _largestScale = 0;
};

}  // namespace mt
