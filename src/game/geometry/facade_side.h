#pragma once

#include <string_view>

#include "game/geometry/building_plan.h"

namespace mt {

class MeshBatch;

/// The outer face of one wall, as a drawing board for facade detail. In its own space x runs along the wall from its
/// start, y is up and z points out of the building.
struct FacadeSide {
    MeshBatch& batch;
    Vec3 start;
    Vec3 direction;
    Vec3 normal;
    float length;
    const Openings& openings;

    /// True for the north and south walls.
    bool RunsAlongX() const { return direction.x > 0.5f; }
    /// The same point in the builder's space.
    Vec3 At(Vec3 point) const { return start + direction * point.x + Axis::Up * point.y + normal * point.z; }

    void Box(std::string_view key, Vec3 center, Vec3 size) const;
    /// A band from corner to corner, standing `depth` out of the wall and broken by its openings.
    void Strip(std::string_view key, float bottom, float top, float depth) const;
    /// Whether this rectangle of the wall overlaps an opening.
    bool Blocked(float center, float halfWidth, float bottom, float top) const;
};

}  // namespace mt
