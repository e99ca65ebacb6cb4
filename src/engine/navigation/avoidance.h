#pragma once

#include <span>

#include "engine/base/math.h"

namespace mt {

/// What agents know of each other.
struct CrowdMember {
    Vec3 position{};
    Vec3 velocity{};
    float radius = 0;
    float height = 0;
    int priority = 0;  ///< The greater number gives way.
};

struct Avoidance {
    Vec3 velocity{};  ///< The wanted one, bent round those who are in the way.
    Vec3 push{};      ///< Its share of the move that would end its overlaps.
};

/// `self` is one of the crowd. Those whom it would meet only after `distanceLeft` are not in its way.
Avoidance Avoid(const CrowdMember& self, Vec3 wanted, float distanceLeft, std::span<const CrowdMember> crowd);

}  // namespace mt
