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

    /// Whether it can rest at all. Something that stops and starts now and again, like an animal, would only be merged
    /// into a batch and let go again, with all the resting shadows around it drawn anew each time.
    bool settles = true;

    /// What the renderer keeps from frame to frame.
    struct Placement {
        Bounds bounds;
        uint64_t stamp = 0;  ///< Unique to this renderer with this mesh in this pose.
        /// It settles, and has not moved since it was first looked at, or not for some seconds.
        bool resting = true;
    };
    const Placement& Place() const;

private:
    mutable Placement _placement;
    mutable std::weak_ptr<const Mesh> _placedMesh;
    mutable uint32_t _poseVersion = 0;
    mutable double _movedAt = 0;
};

}  // namespace mt
