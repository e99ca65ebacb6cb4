/*
 * Measures how far apart two convex solids are, and moves one towards another until they meet.
 * `MeasureGap` leaves the measuring to Bullet's GJK and penetration solvers, and `Sweep` calls it
 * again and again from places further along the way. The box functions give bounds and quick
 * rejections without Bullet. Nothing is kept between calls.
 */
#include "engine/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/physics/bullet_vectors.h"

namespace mt {
namespace {

constexpr size_t MostPoints = 32;
constexpr int MostSweepSteps = 32;
constexpr double ArrivalTolerance = 1e-6;
/// A solid that closes in more slowly than this, per metre travelled, is sliding past.
constexpr double SlowestApproach = 1e-5;

/// A solid as Bullet wants it, measured from a point nearby so that distance from the origin costs no precision.
class PointCloud {
public:
    // The reference is taken off in double precision, before the points become Bullet's vectors.
    // Twelve kilometres out, a corner half a metre from the reference still arrives as 0.5.
    PointCloud(const Convex& solid, DVec3 reference) {
        assert(solid.points.size() <= MostPoints);
        const DVec3 shift = solid.offset - reference;
        std::ranges::transform(solid.points, _points.begin(), [&](DVec3 point) { return ToBullet(point + shift); });
        // Bullet keeps a pointer into `_points`, so a copy of this object would go on reading the
        // points of the first.
        _shape.setPoints(_points.data(), static_cast<int>(solid.points.size()), false);
        _shape.setMargin(solid.radius);
    }

    const btConvexShape* Shape() const { return &_shape; }

private:
    std::array<btVector3, MostPoints> _points;
    btConvexPointCloudShape _shape;
};

}  // namespace

void DBounds::Include(DVec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

DBounds DBounds::Swept(DVec3 motion) const {
    return {glm::min(min, min + motion), glm::max(max, max + motion)};
}

DBounds DBounds::Transformed(const glm::dmat4& transform) const {
    const DVec3 centre{transform * glm::dvec4((min + max) / 2.0, 1)};
    DVec3 reach{0};
    // Each axis adds half its size along the absolute value of its column. A box 2 wide and 4
    // high, turned a quarter about z, reaches (0, 1) + (2, 0), and so becomes 4 wide and 2 high.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(DVec3(transform[axis])) * (max[axis] - min[axis]) / 2.0;
    return {centre - reach, centre + reach};
}

bool DBounds::Overlaps(const DBounds& other) const {
    // Boxes that just touch do overlap; an empty one overlaps nothing.
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
}

bool DBounds::IsCrossedBy(DVec3 origin, DVec3 direction, double length) const {
    double enter = 0;
    double leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A path level with these two faces lies between them for its whole length or not at all.
        // Dividing would give NaN for an origin on a face.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        const double toMin = (min[axis] - origin[axis]) / direction[axis];
        const double toMax = (max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // The path is inside the box from the last entry to the first exit. From x = 0 along x, a box
    // from 2 to 5 gives 2 and 5; with a length of 1 the exit becomes 1, before the entry, and the
    // box is missed.
    return enter <= leave;
}

DBounds Convex::Extent() const {
    DBounds bounds;
    for (const DVec3& point : points) bounds.Include(point + offset);
    return bounds.Grown(radius);
}

double Convex::LowestAlong(DVec3 axis) const {
    double lowest = std::numeric_limits<double>::max();
    for (const DVec3& point : points) lowest = std::min(lowest, glm::dot(point + offset, axis));
    // Taking off the plain radius is right only for an axis of unit length.
    return lowest - radius;
}

Encounter MeasureGap(const Convex& solid, const Convex& other) {
    // The solid needs at least one point.
    const DVec3 reference = solid.points.front() + solid.offset;
    const PointCloud first(solid, reference);
    const PointCloud second(other, reference);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(first.Shape(), second.Shape(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA.setIdentity();
    input.m_transformB.setIdentity();
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return {.point = reference};  // touching exactly, with no direction to tell
    return {result.m_distance, FromBullet(result.m_normalOnBInWorld), FromBullet(result.m_pointInWorld) + reference};
}

// The gap is a convex function of the distance travelled, so Newton's steps never overshoot the first contact.
std::optional<Encounter> Sweep(const Convex& solid, DVec3 direction, double length, const Convex& other,
                               double clearance) {
    double travelled = 0;
    for (int step = 0; step < MostSweepSteps; ++step) {
        const Encounter gap = MeasureGap(solid.Moved(direction * travelled), other);
        const double approach = -glm::dot(gap.normal, direction);
        // Tested before the distance, so that a solid already in touch may still slide along or
        // move away.
        if (approach < SlowestApproach) return std::nullopt;
        if (gap.distance <= clearance + ArrivalTolerance) return Encounter{travelled, gap.normal, gap.point};
        // Only motion against the normal closes the gap. At 60 degrees to it `approach` is 0.5, so
        // 1 m still to close allows a step of 2 m.
        travelled += (gap.distance - clearance) / approach;
        if (travelled > length) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace mt
