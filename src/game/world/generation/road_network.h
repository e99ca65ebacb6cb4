#pragma once

namespace mt {

struct WorldLayout;

/// From one street of a city to the next.
inline constexpr float CityBlockSize = 70;

/// Builds the road graph: each town is joined to its nearest neighbours and, along a spanning tree, to all the others,
/// and each exit of the hub to one town. Needs the towns and their index.
void LayRoads(WorldLayout& world);

/// Appends a crossroads to every small town and a grid of streets to every city.
void LayStreets(WorldLayout& world);

}  // namespace mt
