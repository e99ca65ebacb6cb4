#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/listed.h"

namespace mt {

/// Shows a mesh bent by bones, which are ordinary nodes: animating is posing them. The mesh's vertices follow the
/// bones alone; the renderer's own node only tells roughly where to look for them.
class SkinnedRenderer final : public Listed<SkinnedRenderer, MeshDrawable> {
public:
    using Listed::Listed;

    /// One for each of the mesh's bind poses. A missing one stays at rest.
    std::vector<Ref<Node>> bones;

    /// The bounds of the mesh at rest, placed at this node.
    Bounds WorldBounds() const override;

    /// For each bone, from the mesh's space into the world, less this node's position.
    std::vector<Mat4> SkinMatrices() const;
};

}  // namespace mt
