#pragma once

#include <optional>
#include <vector>

#include "game/world/generation/town.h"

namespace mt {

struct WorldLayout;

/// The shortest way by road between the nodes nearest to two points.
struct RoadRoute {
    Vec3 start{0};               ///< The node where it begins: an exit, when the trip starts in the hub.
    std::vector<Vec3> points{};  ///< About 25 to a road; empty when both points are nearest to the same node.
};

/// None when the roads do not join the two.
std::optional<RoadRoute> FindRoadRoute(const WorldLayout& world, Vec3 from, Vec3 to);

/// Drops every second point until at most 190 are left. The first and the last stay.
void ThinRoute(std::vector<Vec3>& points);

/// Where fast travel to the town arrives: on its first road, a little way out of the centre.
Vec3 TravelPoint(const WorldLayout& world, const Town& town);

}  // namespace mt
