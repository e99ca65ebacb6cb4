#pragma once

#include <array>

#include "engine/base/bounds.h"

namespace mt {

/// The shape of the space that a pass looks into.
struct Lens {
    Vec2 halfExtent;  ///< In metres if orthographic, else at a depth of 1 m.
    float nearPlane = 0;
    float farPlane = 0;
    bool orthographic = false;

    /// From the view's space to clip space, with the two planes at the given depths.
    Mat4 Projection(float nearDepth = -1, float farDepth = 1) const;
};

/// What one pass sees. Everything is drawn relative to `position`, so that kilometres from the origin lose nothing.
class View {
public:
    /// `pixels` is the height of the picture.
    View(Vec3 position, Quat rotation, const Lens& lens, int pixels);

    const Vec3 position;
    const Quat rotation;
    const Lens lens;
    /// Fog hides what is farther away, unless it stands tall enough to show as a shape against the sky.
    float fogRange = Infinity;

    /// From the world, less `position`, to clip space.
    Mat4 ViewProjection(float nearDepth = -1, float farDepth = 1) const;
    /// The metres that a pixel covers at a distance.
    float PixelSize(float distance) const { return lens.orthographic ? _pixelSize : _pixelSize * distance; }
    float DistanceTo(const Bounds& bounds) const { return Distance(bounds.ClosestPoint(position), position); }

    bool Sees(const Bounds& bounds) const;
    bool Sees(Vec3 center, float radius) const;

private:
    bool ShowsThroughFog(float distance, float top) const;

    std::array<Vec4, 6> _planes;  ///< Facing inward.
    float _pixelSize;
};

}  // namespace mt
