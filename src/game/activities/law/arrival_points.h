#pragma once

// Where those who are sent after the player can appear.

#include <optional>

#include "engine/base/math.h"

namespace mt {

/// Free, level, dry ground at about that distance, if a few random tries find any, from where one can walk to `around`.
std::optional<Vec3> FindGround(Vec3 around, float distance);
/// The same, where the player will not see anybody appear.
std::optional<Vec3> FindHiddenGround(Vec3 around, float distance);

}  // namespace mt
