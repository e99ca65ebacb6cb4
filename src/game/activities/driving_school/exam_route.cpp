/*
 * Picks three markers for the practical exam around the place where it starts. In the hub's
 * streets they lie along the nearest street; elsewhere they follow the longer part of the nearest
 * road, and a ring around the start fills in whatever the road could not supply.
 */
#include "game/activities/driving_school/exam_route.h"

#include "game/world/generation/landscape.h"

namespace mt {
namespace {

constexpr size_t MarkerCount = 3;

constexpr float HubTownEdgeZ = -45;
constexpr float HubStreetsZ[] = {-80, -120, -160};
constexpr float HubMarkerX = 30;

constexpr float RoadMarkerSpacing = 70;
constexpr float RingRadius = 45;
constexpr float RingStepRadians = 2.1f;

std::vector<Vec3> AlongHubStreet(Vec3 start) {
    // A start at z -95 takes the street at -80, which is 15 away. On a tie, as at -100, the one
    // listed first wins.
    const float z = std::ranges::min(HubStreetsZ, {}, [&](float street) { return std::abs(street - start.z); });
    return {{0, 0, z}, {HubMarkerX, 0, z}, {-HubMarkerX, 0, z}};
}

float PathLength(std::span<const Vec3> path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

/// From the road point nearest to `start`, to the farther end of its road.
std::vector<Vec3> LongerWayFrom(Vec3 start, std::span<const Road> roads) {
    std::span<const Vec3> behind, ahead;
    float nearest = Infinity;
    for (const Road& road : roads) {
        for (size_t i = 0; i < road.pts.size(); ++i) {
            const float distance = FlatDistance(road.pts[i], start);
            if (distance >= nearest) continue;
            nearest = distance;
            // Both parts include the nearest point: with five points and the second one nearest,
            // `behind` holds 0 to 1 and `ahead` holds 1 to 4.
            behind = std::span(road.pts).first(i + 1);
            ahead = std::span(road.pts).subspan(i);
        }
    }
    if (PathLength(ahead) >= PathLength(behind)) return {ahead.begin(), ahead.end()};
    // Reversed, so that this way also begins at the nearest point. Without roads both parts are
    // empty, and so is the result.
    return {behind.rbegin(), behind.rend()};
}

std::vector<Vec3> AlongPath(std::span<const Vec3> path) {
    std::vector<Vec3> markers;
    float walked = 0;
    for (size_t i = 1; i < path.size() && markers.size() < MarkerCount; ++i) {
        walked += Distance(path[i - 1], path[i]);
        // Markers sit on the road's own points, at most one on each. With points 50 apart, the
        // marks at 70, 140 and 210 are met at 100, 150 and 250.
        if (walked >= RoadMarkerSpacing * (markers.size() + 1)) markers.push_back(path[i]);
    }
    return markers;
}

}  // namespace

std::vector<Vec3> PlanExamMarkers(Vec3 start, std::span<const Road> roads) {
    if (Landscape::InHub(start) && start.z < HubTownEdgeZ) return AlongHubStreet(start);
    std::vector<Vec3> markers = AlongPath(LongerWayFrom(start, roads));
    while (markers.size() < MarkerCount) {
        // The angle depends on how many markers exist: with one from the road, the ring adds those
        // at 2.1 and 4.2 radians, about a third of a turn apart.
        const float angle = RingStepRadians * markers.size();
        markers.push_back(start + Vec3{std::cos(angle), 0, std::sin(angle)} * RingRadius);
    }
    return markers;
}

}  // namespace mt
