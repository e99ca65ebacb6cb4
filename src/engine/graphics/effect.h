#pragma once

#include <array>

#include "engine/graphics/drawable.h"
#include "engine/graphics/listed.h"

namespace mt {

/// Where an effect is seen from.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    float pixelSize = 0;  ///< The metres that a pixel covers at a distance of 1 m.
};

struct EffectVertex {
    Vec3 position;  ///< In the world, less the viewpoint's position.
    Vec2 uv;
    Pixel color;
};

/// Corners in order around the edge. Both sides show.
using EffectQuad = std::array<EffectVertex, 4>;

/// A drawable made of unlit quads that it builds anew for each picture: particles, lines, trails and text.
class Effect : public Listed<Effect, Drawable> {
public:
    /// It is not seen beneath a roof, or anything else at rest that casts shadows.
    bool outdoorsOnly = false;

    /// Appends the quads that it shows now.
    virtual void BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) = 0;
};

}  // namespace mt
