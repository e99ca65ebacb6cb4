#pragma once

#include <string_view>
#include <vector>

#include "engine/base/bounds.h"

namespace mt {

inline constexpr float WallThickness = 0.3f;
inline constexpr float RoofThickness = 0.3f;

/// A door or window cut out of a wall, measured along the wall from its start and up from its base.
struct Opening {
    float center, width, bottom, top;

    constexpr float Left() const { return center - width / 2; }
    constexpr float Right() const { return center + width / 2; }
};

using Openings = std::vector<Opening>;

/// A building's shell. The north wall lies at z0 and the west wall at x0; walls start at x0 or z0.
struct BuildingPlan {
    float x0, z0, x1, z1;
    float height;
    std::string_view material;
    Openings north, south, east, west;
    bool roof = true;

    float Width() const { return x1 - x0; }
    float Depth() const { return z1 - z0; }
    /// The middle of the floor.
    Vec3 Center() const { return {(x0 + x1) / 2, 0, (z0 + z1) / 2}; }
    Rect Footprint() const { return {std::min(x0, x1), std::min(z0, z1), std::abs(Width()), std::abs(Depth())}; }
};

}  // namespace mt
