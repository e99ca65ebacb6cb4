#pragma once

#include <optional>
#include <vector>

#include "game/world/generation/town.h"

namespace mt {

struct WorldLayout;

/// The shortest way by road between the nodes nearest to two points.
///
/// No road joins the hub's exits, so a trip that begins or ends at one may cross the hub to another, in a straight
/// line, rather than go round it by way of the towns.
struct RoadRoute {
    Vec3 start{0};               ///< The node where it begins: an exit, when the trip starts in the hub.
    std::vector<Vec3> points{};  ///< About 25 to a road; empty when the trip needs no road.
};

/// None when the roads do not join the two.
std::optional<RoadRoute> FindRoadRoute(const WorldLayout& world, Vec3 from, Vec3 to);

/// Drops every second point until at most 190 are left. The first and the last stay.
void ThinRoute(std::vector<Vec3>& points);

/// Where fast travel to the town arrives: on its first road, a little way out of the centre.
Vec3 TravelPoint(const WorldLayout& world, const Town& town);

}  // namespace mt
