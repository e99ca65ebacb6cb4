/*
 * Decides which places are joined and puts the roads and streets into `WorldLayout`. `LayRoads`
 * makes the nodes, gathers pairs of towns in a set and has `TryLink` survey and store a road for
 * each; the hub's exits follow. `LayStreets` only appends to `world.roads`, so the indices held in
 * the links stay valid and streets stay out of the graph. A town's `id` must be its index in
 * `world.towns`, and `FirstTownNode + id` is its node.
 */
#include "game/world/generation/road_network.h"

#include <limits>
#include <numeric>
#include <set>

#include "game/world/generation/road_survey.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

constexpr float ThirdNeighbourReach = 3200;
constexpr std::size_t TownsTriedPerExit = 8;
constexpr float StreetRadii = 0.86f;

/// Pairs of town ids, the smaller first.
using TownPairs = std::set<std::pair<int, int>>;

/// The ids of the towns, lowest score first.
template <typename Score>
std::vector<int> Ranked(const std::vector<Town>& towns, Score score) {
    std::vector<int> ids(towns.size());
    std::iota(ids.begin(), ids.end(), 0);
    // Stable, so towns with equal scores stay in order of id and the result is repeatable.
    std::ranges::stable_sort(ids, {}, [&](int id) { return score(towns[id]); });
    return ids;
}

void PairNeighbours(const std::vector<Town>& towns, TownPairs& pairs) {
    for (const Town& town : towns) {
        const auto distanceTo = [&](const Town& other) { return Distance(town.c, other.c); };
        const std::vector<int> nearest = Ranked(towns, distanceTo);  // The town itself comes first.
        for (std::size_t rank = 1; rank <= 3 && rank < nearest.size(); ++rank) {
            const Town& other = towns[nearest[rank]];
            // The two nearest count at any distance, the third only within 3200. Two towns that
            // choose each other give the same pair, which the set keeps once: 4 choosing 2 and 2
            // choosing 4 both yield {2, 4}.
            if (rank < 3 || distanceTo(other) < ThirdNeighbourReach) pairs.insert(std::minmax(town.id, other.id));
        }
    }
}

/// Prim's algorithm, from town 0.
void PairAlongSpanningTree(const std::vector<Town>& towns, TownPairs& pairs) {
    std::vector<bool> joined(towns.size());
    for (std::size_t count = 1; count < towns.size(); ++count) {
        // Set inside the loop, which does not run for fewer than two towns, so an empty list is
        // never indexed.
        joined[0] = true;
        float shortest = std::numeric_limits<float>::max();
        std::pair<int, int> best;
        for (const Town& inside : towns) {
            if (!joined[inside.id]) continue;
            for (const Town& outside : towns) {
                if (joined[outside.id] || Distance(inside.c, outside.c) >= shortest) continue;
                shortest = Distance(inside.c, outside.c);
                best = {inside.id, outside.id};
            }
        }
        joined[best.second] = true;
        // A pair that `PairNeighbours` has already chosen is absorbed by the set.
        pairs.insert(std::minmax(best.first, best.second));
    }
}

// Both nodes refer to the one stored road by its index, so it can be travelled either way. A hub
// exit must be passed as `from`, the only end at which `SurveyRoad` looks for one.
bool TryLink(WorldLayout& world, int from, int to) {
    std::optional<Road> road = SurveyRoad(world, from, to);
    if (!road) return false;
    const int index = static_cast<int>(world.roads.size());
    world.roads.push_back(std::move(*road));
    world.nodes[from].links.push_back({.node = to, .road = index});
    world.nodes[to].links.push_back({.node = from, .road = index});
    return true;
}

/// Prefers a town that is near and lies the way the exit faces.
void LinkHubExit(WorldLayout& world, int node) {
    const HubExit& exit = HubExits[node];
    const std::vector<int> best = Ranked(world.towns, [&](const Town& town) {
        const Vec2 toTown = town.c - ToGround(exit.position);
        const float distance = Length(toTown);
        // The dot product is the cosine of the angle between the town and the way the exit faces.
        // It weights the distance by 1.2 straight ahead, 2.2 to the side and 3.2 behind: a town
        // 1000 ahead scores 1200 and beats one 500 behind, at 1600.
        return distance * (2.2f - Dot(toTown / distance, exit.outward));
    });
    for (std::size_t rank = 0; rank < std::min(best.size(), TownsTriedPerExit); ++rank) {
        // The first road that can be surveyed ends the search. If none of the towns tried has one,
        // the exit stays without a link.
        if (TryLink(world, node, FirstTownNode + best[rank])) return;
    }
}

Road StraightStreet(const Town& town, Vec2 middle, Vec2 halfSpan, float width) {
    const Vec2 from = middle - halfSpan;
    const Vec2 along = middle + halfSpan - from;
    Road street{.width = width, .length = Length(along), .street = true};
    // Rounded up, so that points lie at most `RoadPointSpacing` apart: a street 172 long gets 5
    // segments of 34.4.
    const int segments = std::max(1, CeilToInt(street.length / RoadPointSpacing));
    for (int i = 0; i <= segments; ++i) {
        const Vec2 point = from + along * (static_cast<float>(i) / static_cast<float>(segments));
        // The street is level at `baseH`, the height `StakeOut` also gives to country roads it
        // finds in a town.
        street.pts.emplace_back(point.x, town.baseH, point.y);
    }
    street.bridge.resize(street.pts.size());
    return street;
}

/// A north-south and a west-east street, each `offset` from the centre.
void LayStreetPair(WorldLayout& world, const Town& town, float offset, float halfLength, float width) {
    world.roads.push_back(StraightStreet(town, town.c + Vec2(offset, 0), {0, halfLength}, width));
    world.roads.push_back(StraightStreet(town, town.c + Vec2(0, offset), {halfLength, 0}, width));
}

void LayCityGrid(WorldLayout& world, const Town& city) {
    const float radius = StreetRadii * city.R;
    for (int line = -3; line <= 3; ++line) {
        const float offset = CityBlockSize * static_cast<float>(line);
        // Drops lines that would be very short or miss the circle, and so keeps the root below
        // from a negative number. With a radius of 215 the lines at 210 are dropped, while those
        // at 140 get a half length of about 163.
        if (std::abs(offset) > radius - 20) continue;
        LayStreetPair(world, city, offset, std::sqrt(radius * radius - offset * offset), 10);
    }
}

}  // namespace

void LayRoads(WorldLayout& world) {
    for (const HubExit& exit : HubExits) world.nodes.push_back({.position = exit.position});
    for (const Town& town : world.towns) world.nodes.push_back({.position = town.Center()});

    TownPairs pairs;
    PairNeighbours(world.towns, pairs);
    PairAlongSpanningTree(world.towns, pairs);
    // The set is sorted, which fixes the roads' indices and the order of each node's links;
    // `TravelPoint` relies on the first link. A pair without a possible road is passed over.
    for (const auto& [from, to] : pairs) TryLink(world, FirstTownNode + from, FirstTownNode + to);
    for (int node = 0; node < FirstTownNode; ++node) LinkHubExit(world, node);
}

void LayStreets(WorldLayout& world) {
    for (const Town& town : world.towns) {
        if (town.kind == TownKind::SmallTown) LayStreetPair(world, town, 0, StreetRadii * town.R, 9);
        if (town.kind == TownKind::City) LayCityGrid(world, town);
    }
}

}  // namespace mt
