/*
 * Finds places under open sky by casting rays upward and asking the navigation mesh for walkable
 * points. `Outdoors` tries the given place first and then searches in widening rings, so an early
 * hit is also a near one.
 */
#include "game/characters/body/open_ground.h"

#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace mt {
namespace {

constexpr float AboveHeads = 2;
constexpr float HighestRoof = 100;

constexpr float SearchStep = 1;
constexpr int SearchRings = 25;
constexpr float Bearings[] = {0, 90, 180, 270, 45, 135, 225, 315};

bool HasSkyAround(Vec3 place, float margin) {
    // Tests eight points on a circle of radius `margin`, not the area between them.
    return std::ranges::none_of(Bearings, [&](float yaw) { return IsUnderARoof(place + YawDirection(yaw) * margin); });
}

}  // namespace

Vec3 ScatterAround(Vec3 center, float reach) {
    const float x = Random::Range(-reach, reach);
    const float z = Random::Range(-reach, reach);
    return center + Vec3{x, 0, z};
}

bool IsUnderARoof(Vec3 feet) {
    return Physics::RayCast(Above(feet, AboveHeads), Axis::Up, HighestRoof).has_value();
}

std::optional<Vec3> OpenGroundNear(Vec3 position, float within) {
    const auto point = Navigation::Nearest(position, within);
    return point && !IsUnderARoof(*point) ? point : std::nullopt;
}

Vec3 Outdoors(Vec3 place, float margin) {
    if (!IsUnderARoof(place) && HasSkyAround(place, margin)) return place;
    for (int ring = 1; ring <= SearchRings; ++ring) {
        for (const float yaw : Bearings) {
            // Each probe may snap to the mesh within one step, about the gap between rings.
            const auto ground = OpenGroundNear(place + YawDirection(yaw) * (ring * SearchStep), SearchStep);
            if (ground && HasSkyAround(*ground, margin)) return *ground;
        }
    }
    // After 25 rings without success the caller gets the original place back, which may be under a
    // roof.
    return place;
}

}  // namespace mt
