#pragma once

// What the shaders and the code that feeds them must agree on. The shaders get these numbers as macros.

#include <array>

#include "engine/base/math.h"

namespace mt {

inline constexpr int MaxShadowedLights = 3;
inline constexpr int SunShadowSize = 2048;
inline constexpr int LocalShadowSize = 512;
inline constexpr int ClustersX = 24, ClustersY = 14, ClustersZ = 24;
/// The sky is seen through a layer of fog this many metres high.
inline constexpr int FogHeight = 9;

/// A point or spot light as the shaders take it.
struct PackedLight {
    Vec4 place;
    Vec4 color;
    Vec4 cone;
};

struct ShadowedLight {
    PackedLight light;
    Vec4 lens;
    Vec4 right, up, forward;
};

/// Mirrors the block `Frame` in common.glsl, which explains the fields.
struct FrameUniforms {
    Mat4 viewProjection;
    Mat4 sunShadowMatrix;
    Mat4 roofMatrix;
    Vec4 fog;
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 sunDirection, sunColor;
    Vec4 clusterScale;
    Vec4 mottleOrigin;
    std::array<ShadowedLight, MaxShadowedLights> shadowedLights;
};

}  // namespace mt
