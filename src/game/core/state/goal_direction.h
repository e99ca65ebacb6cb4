#pragma once

#include <string>

#include "engine/base/math.h"

namespace mt {

/// "35 m", or "1.5 km".
std::string DescribeDistance(float metres);

/// The objective line's last row, in rich text: an arrow to a goal that lies `offset` from the player, as seen
/// along `viewForward`, and its distance over the ground.
std::string DescribeGoalDirection(Vec3 offset, Vec3 viewForward);

}  // namespace mt
