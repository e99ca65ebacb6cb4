#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <span>

// The geometry under every query. Each solid is "some points, wrapped and then grown by a radius": one point makes
// a sphere, two a capsule, three a triangle and eight a box. All of it is in double precision, because play reaches
// 12 km from the origin.

namespace mt {

using DVec3 = glm::dvec3;

/// An axis-aligned box in double precision; empty until it is given a point.
struct DBounds {
    DVec3 min{std::numeric_limits<double>::max()};
    DVec3 max{std::numeric_limits<double>::lowest()};

    void Include(DVec3 point);
    DBounds Grown(double margin) const { return {min - margin, max + margin}; }
    /// Everything the box covers on its way along `motion`.
    DBounds Swept(DVec3 motion) const;
    /// The box around this one after a transform.
    DBounds Transformed(const glm::dmat4& transform) const;
    bool Overlaps(const DBounds& other) const;
    bool IsCrossedBy(DVec3 origin, DVec3 direction, double length) const;
};

/// A view of a convex solid.
struct Convex {
    std::span<const DVec3> points;
    double radius = 0;
    DVec3 offset{0};  ///< Added to every point.

    Convex Moved(DVec3 by) const { return {points, radius, offset + by}; }
    DBounds Extent() const;
    /// The least value that `dot(point, axis)` takes over the solid.
    double LowestAlong(DVec3 axis) const;
};

/// Where one solid meets, or comes nearest to, another.
struct Encounter {
    double distance = 0;
    DVec3 normal{0, 1, 0};  ///< Out of the other solid.
    DVec3 point{0};         ///< On the other solid.
};

/// The gap between two solids; its distance is negative when they overlap.
Encounter MeasureGap(const Convex& solid, const Convex& other);

/// How far `solid` travels along the unit `direction` until its gap to `other` has closed to `clearance`; nothing when
/// that takes more than `length`. A solid that is already that close is stopped only from coming closer still.
std::optional<Encounter> Sweep(const Convex& solid, DVec3 direction, double length, const Convex& other,
                               double clearance);

}  // namespace mt
