#pragma once

// Places for people and animals to appear at and to head for. Most buildings are closed shells with a floor: whoever
// appeared in one could never be met, and whoever headed for one would stand facing its wall.

#include <optional>

#include "engine/base/math.h"

namespace mt {

/// A random place within `reach` of `center` along both x and z, at its height.
Vec3 ScatterAround(Vec3 center, float reach);

bool IsUnderARoof(Vec3 feet);

/// The nearest walkable point within that distance, unless it lies under a roof.
std::optional<Vec3> OpenGroundNear(Vec3 position, float within);

/// The place itself when it has `margin` of open sky all round it. Otherwise the nearest walkable point that has, if
/// there is one within a building's breadth.
Vec3 Outdoors(Vec3 place, float margin);

}  // namespace mt
