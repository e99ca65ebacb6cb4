#pragma once

#include "engine/base/color.h"
#include "engine/graphics/listed.h"
#include "engine/scene/component.h"

namespace mt {

enum class LightType { Point, Spot, Directional };

struct LightSettings {
    LightType type = LightType::Point;
    Color color = Colors::White;
    float intensity = 1;        ///< 1 shows a surface that faces it in its own colour, at 1 m for a local light.
    float range = 10;           ///< A local light falls off with the inverse square, and to nothing here.
    float spotAngle = 30;       ///< The full cone.
    float innerSpotAngle = 0;   ///< The full cone within which it is undimmed; 0 for most of `spotAngle`.
    bool castsShadows = false;  ///< Of the local lights that ask, the nearest few get them.
    float shadowStrength = 1;
    /// Within about this distance a local light grows no brighter, as a lamp's beam lights what is near it evenly where
    /// a bare bulb glares; soon beyond it the inverse square holds. 0 for a bulb.
    float evenWithin = 0;
};

/// A light at its node, shining along the node's forward: `node.Add<Light>(LightSettings{.range = 6})`. Its settings
/// may change at any time. Of several directional lights, only the brightest shines.
class Light final : public Listed<Light, Component>, public LightSettings {
public:
    explicit Light(const LightSettings& settings = {}) : LightSettings(settings) {}
};

}  // namespace mt
