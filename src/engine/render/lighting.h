#pragma once

#include <optional>

#include "engine/render/shadow_maps.h"

namespace mt {

/// Makes ready all the light of a picture: ambient light, the sun, the clusters and the shadow maps.
class Lighting {
public:
    /// Without `keepsShadows`, for a picture that is taken once, the shadow maps keep nothing for a next one.
    explicit Lighting(Gpu& gpu, bool keepsShadows = true) : _gpu(gpu), _keepsShadows(keepsShadows) {}

    /// Draws into targets of its own, binds its textures and fills in its part of `frame`. Returns the features that
    /// lit surfaces need for it.
    Features Prepare(const View& camera, Int2 size, bool shadows, SceneMeshes& meshes, FrameUniforms& frame);

private:
    Features PrepareSun(const View& camera, bool shadows, SceneMeshes& meshes, FrameUniforms& frame);
    Features PrepareLocalLights(const View& camera, Int2 size, bool shadows, SceneMeshes& meshes, FrameUniforms& frame);

    Gpu& _gpu;
    bool _keepsShadows;
    LightClusters _clusters;
    // The maps are large, so they are made only once something needs them.
    std::optional<SunShadow> _sunShadow;
    std::optional<LocalShadows> _localShadows;
};

}  // namespace mt
