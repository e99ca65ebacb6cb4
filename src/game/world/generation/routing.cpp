/*
 * Finds the way by road between two positions and lays it out as points. `FindRoadRoute` picks the
 * nearest usable node for either end, `Search` records how it got to each node it reached, and the
 * trail is read back from goal to start, then turned into points leg by leg. Exits of the hub are
 * joined during the search by straight legs marked `AcrossTheHub`, which have no entry in
 * `world.roads` and must never be used as an index.
 */
#include "game/world/generation/routing.h"

#include <limits>

#include "game/world/generation/landscape.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

constexpr float Unreached = std::numeric_limits<float>::max();
constexpr int AcrossTheHub = -1;  ///< In place of a road.
constexpr std::size_t PointsPerRoad = 25;
constexpr std::size_t MostRoutePoints = 190;
constexpr std::size_t ArrivalPoint = 2;  ///< Counted from the town's end of the road.
constexpr float ArrivalLift = 0.2f;

/// How the search got to a node.
struct Arrival {
    float distance = Unreached;
    int from = -1;
    int road = AcrossTheHub;
};

bool IsExit(int node) {
    return node < FirstTownNode;
}

/// The road's point `index`, counted from its end at `node`.
Vec3 PointFrom(const Road& road, int node, std::size_t index) {
    const std::size_t last = road.pts.size() - 1;
    const std::size_t step = std::min(index, last);
    // Points are stored from `a` to `b`, so from `b` they are counted backwards: with 10 points,
    // index 2 from `b` is point 7. An index past the far end gives the far end.
    return road.pts[road.a == node ? step : last - step];
}

/// From the hub only its exits count; elsewhere, any node that has a road.
std::optional<int> NearestNode(const WorldLayout& world, Vec3 position) {
    const bool inHub = Landscape::InHub(position);
    std::optional<int> nearest;
    float least = Unreached;
    for (int index = 0; index < std::ssize(world.nodes); ++index) {
        const RoadNode& node = world.nodes[index];
        if (inHub ? !IsExit(index) : node.links.empty()) continue;
        const float distance = FlatDistance(node.position, position);
        if (distance >= least) continue;
        least = distance;
        nearest = index;
    }
    return nearest;
}

/// Dijkstra's algorithm. With some seventy nodes, a scan of the open list beats a heap.
std::vector<Arrival> Search(const WorldLayout& world, int start, int goal) {
    std::vector<Arrival> arrivals(world.nodes.size());
    arrivals[start].distance = 0;
    std::vector<int> open{start};
    const auto reach = [&](int from, RoadLink link, float length) {
        const float distance = arrivals[from].distance + length;
        Arrival& arrival = arrivals[link.node];
        if (distance >= arrival.distance) return;
        // Must be tested before the arrival is overwritten. A node enters the open list only when
        // first reached; a shorter way found later just lowers its distance.
        if (arrival.distance == Unreached) open.push_back(link.node);
        arrival = {.distance = distance, .from = from, .road = link.road};
    };
    while (!open.empty()) {
        const auto next = std::ranges::min_element(open, {}, [&](int node) { return arrivals[node].distance; });
        // Copied before the erase, which invalidates the iterator.
        const int node = *next;
        open.erase(next);
        // The nearest open node can no longer be improved, since no leg has a negative length, so
        // the goal's distance is final here.
        if (node == goal) break;
        for (const RoadLink& link : world.nodes[node].links) reach(node, link, world.roads[link.road].length);
        for (int exit = 0; IsExit(node) && IsExit(exit); ++exit) {
            // The hub may be crossed only from the start or to the goal, so it does not serve as a
            // shortcut in the middle of a route. An exit's leg to itself has length 0 and is
            // rejected by `reach`.
            if (node != start && exit != goal) continue;
            reach(node, {exit, AcrossTheHub}, Distance(world.nodes[node].position, world.nodes[exit].position));
        }
    }
    return arrivals;
}

void AppendRoad(const Road& road, int fromNode, std::vector<Vec3>& points) {
    const std::size_t count = road.pts.size();
    const std::size_t step = std::max<std::size_t>(1, count / PointsPerRoad);
    // A road of 60 points is read in steps of 2, up to point 58; the line after the loop adds 59,
    // so that the leg ends at its node.
    for (std::size_t i = 0; i < count; i += step) points.push_back(PointFrom(road, fromNode, i));
    points.push_back(PointFrom(road, fromNode, count - 1));
}

}  // namespace

std::optional<RoadRoute> FindRoadRoute(const WorldLayout& world, Vec3 from, Vec3 to) {
    const std::optional<int> start = NearestNode(world, from);
    const std::optional<int> goal = NearestNode(world, to);
    if (!start || !goal) return std::nullopt;
    const std::vector<Arrival> arrivals = Search(world, *start, *goal);
    if (arrivals[*goal].distance == Unreached) return std::nullopt;

    std::vector<int> stops;
    // When start and goal are the same node there are no stops, and the route has a start but no
    // points.
    for (int node = *goal; node != *start; node = arrivals[node].from) stops.push_back(node);
    std::ranges::reverse(stops);
    RoadRoute route{.start = world.nodes[*start].position};
    for (const int node : stops) {
        const Arrival& leg = arrivals[node];
        // A crossing that begins in the hub moves the start to the exit, and one that ends there
        // adds nothing. Any other becomes two points, one for each exit.
        if (leg.road != AcrossTheHub) {
            AppendRoad(world.roads[leg.road], leg.from, route.points);
        } else if (leg.from == *start && Landscape::InHub(from)) {
            route.start = world.nodes[node].position;  // Straight to the exit that is wanted.
        } else if (node != *goal || !Landscape::InHub(to)) {
            route.points.insert(route.points.end(), {world.nodes[leg.from].position, world.nodes[node].position});
        }
    }
    return route;
}

void ThinRoute(std::vector<Vec3>& points) {
    while (points.size() > MostRoutePoints) {
        // Removes every second point but keeps the first and the last: 191 points become 96. Going
        // backwards leaves the indices still to be visited unchanged, and the signed size lets `i`
        // pass below 0.
        for (auto i = std::ssize(points) - 2; i > 0; i -= 2) points.erase(points.begin() + i);
    }
}

Vec3 TravelPoint(const WorldLayout& world, const Town& town) {
    const std::vector<RoadLink>& links = world.NodeOf(town).links;
    if (links.empty()) return town.Center();
    // Takes the first road laid to the town and the third point from the town's end, or the far
    // end if the road is shorter. `PointFrom` sorts out which way the road was stored.
    return Above(PointFrom(world.roads[links.front().road], FirstTownNode + town.id, ArrivalPoint), ArrivalLift);
}

}  // namespace mt
