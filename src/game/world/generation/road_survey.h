#pragma once

#include <optional>

#include "game/world/generation/road.h"

namespace mt {

struct WorldLayout;

/// About how far apart a road's points lie.
inline constexpr float RoadPointSpacing = 40;

/// A meandering road between two nodes of the graph, smoothed to a drivable grade and bridged over water.
/// There is none where the straight line would run through the hub.
std::optional<Road> SurveyRoad(const WorldLayout& world, int from, int to);

}  // namespace mt
