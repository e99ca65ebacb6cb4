#pragma once

#include "engine/graphics/material.h"

namespace mt {

/// Light from all around, in three colours that blend by the way a surface faces.
struct AmbientLight {
    Color sky{0.4f, 0.42f, 0.48f};
    Color equator{0.3f, 0.3f, 0.32f};
    Color ground{0.18f, 0.17f, 0.16f};
    float intensity = 1;
    float reflectionIntensity = 1;

    static constexpr AmbientLight Flat(Color color) { return {color, color, color}; }
};

/// Of a surface at a distance, exp(-(density x distance)²) is seen and the rest is the fog's colour.
struct Fog {
    bool enabled = false;
    Color color = Colors::Grey;
    float density = 0.01f;
};

/// What surrounds the scene. It outlives scene loads: each scene sets what it needs.
struct Environment {
    AmbientLight ambient{};
    Fog fog{};
    MaterialPtr sky{};  ///< Without one, the sky is a gradient of the ambient colours.

    static Environment& Current() {
        static Environment current;
        return current;
    }
};

}  // namespace mt
