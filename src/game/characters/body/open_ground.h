#pragma once

#include <optional>

#include "engine/base/math.h"

namespace mt {

/// The nearest walkable point within that distance, unless it lies under a roof. Most buildings are closed shells with
/// a floor: whoever appeared in one could never be met, and whoever headed for one would stand facing its wall.
std::optional<Vec3> OpenGroundNear(Vec3 position, float within);

}  // namespace mt
