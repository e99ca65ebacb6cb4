#pragma once

#include "engine/graphics/camera.h"
#include "engine/render/effect_queue.h"
#include "engine/render/lighting.h"
#include "engine/render/target.h"

namespace mt {

/// Draws what a camera sees, as linear light: the shadow maps, then opaque meshes from near to far, the sky where
/// they left room, and last transparent meshes and effects from far to near.
///
/// Depth is reversed and floating point, 1 at the near plane, which keeps thin layers apart at any distance.
class ScenePass {
public:
    explicit ScenePass(Gpu& gpu);

    /// Lit through the given lighting, whose shadow maps are kept for the next picture from that camera.
    void Draw(const Camera& camera, const Destination& target, Lighting& lighting);

private:
    void ReadTexturesAhead(std::span<const DrawQueue::Draw> draws) const;
    void Begin(const Camera& camera, const Destination& target, const FrameUniforms& frame);
    void DrawSurface(const DrawQueue::Draw& draw);
    void DrawSky(const View& view);
    void DrawTransparent(std::span<const DrawQueue::Draw> meshes, std::span<const EffectQueue::Draw> effects);
    float FarDepth() const { return _gpu.device.HasExactDepth() ? 0 : -1; }

    Gpu& _gpu;
    SceneMeshes _meshes;
    MeshSubmitter _submitter;
    EffectQueue _effects;
    RoofMap _roofs;
    GlBuffer _frameUniforms;
    TexturePtr _mottle;
    Features _lightFeatures = 0;
    bool _detailed = false;  ///< Surfaces get their normal maps and stains, which would only clutter a map.
};

}  // namespace mt
