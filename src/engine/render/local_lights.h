#pragma once

#include <vector>

#include "engine/graphics/light.h"
#include "engine/render/frame_uniforms.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace mt {

/// A point or spot light that shines on something in the picture.
struct LocalLight {
    const Light* light;
    PackedLight packed;
    Vec3 center;  ///< Of a sphere around all that it lights.
    float radius;
    float distance;  ///< From the eye to the light itself.
};

/// Nearest first.
std::vector<LocalLight> FindLocalLights(const View& camera);

/// Cuts the view into cells, finer near the eye, and lists for each the lights that reach into it. A pixel then only
/// pays for the few lights of its cell, however large the mesh that it belongs to.
class LightClusters {
public:
    LightClusters();

    /// Where a cell is reached by more lights than it can list, the first ones win. Binds both textures.
    void Build(const View& camera, Int2 size, std::span<const LocalLight> lights, FrameUniforms& frame);

private:
    static constexpr int LightsPerCell = 16;
    using Cell = std::array<uint8_t, LightsPerCell>;

    void List(uint8_t number, Vec3 center, float radius, Vec2 halfExtent);

    std::vector<Cell> _cells;
    GlTexture _cellTexture;
    GlTexture _lightTexture;
};

}  // namespace mt
