#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace mt {

/// A country road between two nodes of the road graph, or a straight town street outside the graph.
struct Road {
    std::vector<Vec3> pts{};     ///< The centre line, at the height of the surface.
    std::vector<bool> bridge{};  ///< For each point.
    float width = 10;
    float length = 0;  ///< On the ground plane.
    int a = -1;        ///< The node at the first point; -1 for a street.
    int b = -1;        ///< The node at the last point.
    bool street = false;
};

/// A quarter turn to the right on the ground, as long as `heading` is there.
constexpr Vec3 RightOf(Vec3 heading) {
    return {heading.z, 0, -heading.x};
}

/// Where a road leaves the hub.
struct HubExit {
    Vec3 position;
    Vec2 outward;
};

inline constexpr std::array HubExits{
    HubExit{.position = {-40, 0, -178}, .outward = {0, -1}},
    HubExit{.position = {145, 0, -30}, .outward = {1, 0}},
    HubExit{.position = {-145, 0, 15}, .outward = {-1, 0}},
};

/// The graph's nodes are the hub's exits, then the towns in order.
inline constexpr int FirstTownNode = static_cast<int>(HubExits.size());

struct RoadLink {
    int node = 0;  ///< At the road's other end.
    int road = 0;
};

struct RoadNode {
    Vec3 position{0};
    std::vector<RoadLink> links{};  ///< In the order the roads were laid.
};

/// The stretch of a road from point `point` to the next.
struct RoadSegment {
    int road = 0;
    int point = 0;
};

}  // namespace mt
