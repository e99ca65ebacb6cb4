#pragma once

#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/listed.h"

namespace mt {

/// Shows a mesh at its node: `node.Add<MeshRenderer>(mesh, material)`.
///
/// Static batching needs no asking. The renderer merges whatever stands still with its neighbours of the same
/// material, leaves the nodes as they are, and lets go of anything that moves, changes or disappears.
class MeshRenderer final : public Listed<MeshRenderer, MeshDrawable> {
public:
    using Listed::Listed;

    Bounds WorldBounds() const override;

    /// What the renderer keeps from frame to frame.
    struct Placement {
        Bounds bounds;
        uint64_t stamp = 0;   ///< Unique to this renderer with this mesh in this pose.
        bool resting = true;  ///< It has not moved since it was first looked at, or not for some seconds.
    };
    const Placement& Place() const;

private:
    mutable Placement _placement;
    mutable std::weak_ptr<const Mesh> _placedMesh;
    mutable uint32_t _poseVersion = 0;
    mutable double _movedAt = 0;
};

}  // namespace mt
