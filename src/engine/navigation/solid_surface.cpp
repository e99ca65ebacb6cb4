/*
 * Turns a collision shape into what the tile baker needs: triangles of its surface, and the
 * outline it stands on. Meshes pass on their own triangles, while other solids are first made into
 * a prism by `PrismOf`, whose order of points both functions depend on.
 */
#include "engine/navigation/solid_surface.h"

#include <numbers>

namespace mt {
namespace {

constexpr int RoundSides = 8;
constexpr double LevelTolerance = 0.01;

/// The solid as a prism: the ring of one end, then the ring of the other. Round solids get the prism around them.
std::vector<DVec3> PrismOf(const WorldShape& shape) {
    if (shape.points.size() > 2) return shape.points;
    const DVec3 span = shape.points.back() - shape.points.front();
    // A ball's two end points coincide and give no direction, so it is stood upright.
    const DVec3 axis = glm::length(span) > LevelTolerance ? glm::normalize(span) : DVec3(0, 1, 0);
    // The helper direction must not be parallel to the axis, or the cross product would be zero
    // and could not be normalised.
    const DVec3 across = glm::normalize(glm::cross(axis, std::abs(axis.y) > 0.5 ? DVec3(1, 0, 0) : DVec3(0, 1, 0)));
    std::vector<DVec3> prism;
    for (const DVec3& end : {shape.points.front() - axis * shape.radius, shape.points.back() + axis * shape.radius}) {
        for (int side = 0; side < RoundSides; ++side) {
            const double angle = 2 * std::numbers::pi * side / RoundSides;
            prism.push_back(end +
                            (across * std::cos(angle) + glm::cross(axis, across) * std::sin(angle)) * shape.radius);
        }
    }
    return prism;
}

}  // namespace

void VisitSurface(const WorldShape& shape, const DBounds& region, const CollisionMesh::TriangleVisitor& visit) {
    if (shape.mesh) return shape.VisitTrianglesWithin(region, visit);

    const std::vector<DVec3> prism = PrismOf(shape);
    const DVec3 centre = (shape.extent.min + shape.extent.max) / 2.0;
    const auto visitOutward = [&](size_t first, size_t second, size_t third) {
        const DVec3 normal = glm::cross(prism[second] - prism[first], prism[third] - prism[first]);
        // The centre lies inside the prism, so a normal that points towards it is turned round by
        // swapping two corners. The order of the rings therefore does not matter.
        if (glm::dot(normal, prism[first] - centre) < 0) std::swap(second, third);
        visit({prism[first], prism[second], prism[third]});
    };
    // Corner `i` of the first ring faces corner `ring + i` of the second.
    const size_t ring = prism.size() / 2;
    for (size_t corner = 0; corner < ring; ++corner) {
        const size_t next = (corner + 1) % ring;
        visitOutward(corner, next, ring + corner);
        visitOutward(next, ring + next, ring + corner);
        // The ends are fans from corner 0, and the two edges that touch it span no triangle. Eight
        // sides give 16 triangles around and 6 at each end.
        if (corner == 0 || next == 0) continue;
        visitOutward(0, corner, next);
        visitOutward(ring, ring + corner, ring + next);
    }
}

std::optional<Footprint> UprightFootprint(const WorldShape& shape) {
    if (shape.mesh) return std::nullopt;
    std::vector<DVec3> outline = PrismOf(shape);
    outline.resize(outline.size() / 2);
    for (const DVec3& corner : outline) {
        // The ring is level only if the solid is upright: a capsule on its side has a vertical one
        // and gets no footprint.
        if (std::abs(corner.y - outline.front().y) > LevelTolerance) return std::nullopt;
    }
    return Footprint{std::move(outline), shape.extent};
}

}  // namespace mt
