#pragma once

#include <optional>

#include "engine/render/shadow_maps.h"

namespace mt {

/// Makes ready all the light of a picture: ambient light, the sun, the clusters and the shadow maps.
class Lighting {
public:
    explicit Lighting(Gpu& gpu) : _gpu(gpu) {}

    /// Draws into targets of its own, binds its textures and fills in its part of `frame`. Returns the features that
    /// lit surfaces need for it.
    Features Prepare(const View& camera, Int2 size, bool shadows, SceneMeshes& meshes, FrameUniforms& frame);

private:
    Features PrepareSun(const View& camera, bool shadows, SceneMeshes& meshes, FrameUniforms& frame);
    Features PrepareLocalLights(const View& camera, Int2 size, bool shadows, SceneMeshes& meshes, FrameUniforms& frame);

    Gpu& _gpu;
    LightClusters _clusters;
    // The maps are large, so they are made only once something needs them.
    std::optional<SunShadow> _sunShadow;
    std::optional<LocalShadows> _localShadows;
};

}  // namespace mt
