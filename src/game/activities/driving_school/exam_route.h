#pragma once

#include <span>
#include <vector>

#include "game/world/generation/road.h"

namespace mt {

/// The three markers of an exam that sets off from `start`: along the nearest street of the hub's town, or else along
/// the nearest road, or else round the start. Their heights are rough.
std::vector<Vec3> PlanExamMarkers(Vec3 start, std::span<const Road> roads);

}  // namespace mt
