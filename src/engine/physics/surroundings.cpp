/*
 * Answers collision queries for one mover against a local list of convex pieces. Gather must run
 * first: it fills the list with whole convex colliders and with the single triangles of meshes.
 * Sweep and Deepest then only read that list, skipping pieces by their extents before the exact
 * test.
 */
#include "engine/physics/surroundings.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_index.h"

namespace mt {
namespace {

constexpr double FloorNormalY = 0.7;

/// A sheet has no inside, so the shortest way out of a floor may be downward. This turns it up through the front.
void KeepAboveFloor(const Convex& solid, const CollisionMesh::Triangle& triangle, Encounter& gap) {
    const DVec3 front = glm::normalize(FrontOf(triangle));
    const bool sunkIn = gap.distance < -solid.radius && front.y > FloorNormalY;
    // Acts only when the way out points against the front, within about 45 degrees of straight
    // through the sheet. Sideways exits stay as measured.
    if (!sunkIn || glm::dot(gap.normal, front) > -FloorNormalY) return;
    gap.normal = front;
    gap.distance = solid.LowestAlong(front) - glm::dot(triangle[0], front);
}

}  // namespace

Convex Surroundings::Piece::Solid() const {
    return triangle ? Convex{*triangle} : collider->Shape().Solid();
}

void Surroundings::Gather(const DBounds& region, const ColliderTest& wanted) {
    _pieces.clear();
    ColliderIndex::VisitWithin(region, [&](Collider& collider) {
        if (collider.isTrigger || !wanted(collider)) return;
        const WorldShape& shape = collider.Shape();
        if (!shape.mesh) return _pieces.push_back({&collider, shape.extent, std::nullopt});
        shape.VisitTrianglesWithin(region, [&](const CollisionMesh::Triangle& triangle) {
            const DBounds extent = Convex{triangle}.Extent();
            // The mesh may hand over triangles that merely lie near the region, so each is tested
            // by its own extent.
            if (extent.Overlaps(region)) _pieces.push_back({&collider, extent, triangle});
        });
    });
}

std::optional<Contact> Surroundings::Sweep(const Convex& solid, DVec3 motion, double clearance,
                                           const ContactTest& counts) const {
    double length = glm::length(motion);
    if (length == 0) return std::nullopt;
    const DVec3 direction = motion / length;
    const DBounds path = solid.Extent().Swept(motion).Grown(clearance);
    std::optional<Contact> first;
    for (const Piece& piece : _pieces) {
        if (!piece.extent.Overlaps(path)) continue;
        const auto touch = mt::Sweep(solid, direction, length, piece.Solid(), clearance);
        if (!touch) continue;
        const Contact contact{*touch, piece.collider};
        if (counts && !counts(contact)) continue;
        // A counted hit shortens the sweep, so later pieces are tried only up to it, and the last
        // one kept is the first met. Refused contacts shorten nothing.
        first = contact;
        length = contact.distance;
    }
    return first;
}

std::optional<Contact> Surroundings::Deepest(const Convex& solid, double clearance, const ContactTest& counts) const {
    const DBounds reach = solid.Extent().Grown(clearance);
    std::optional<Contact> deepest;
    for (const Piece& piece : _pieces) {
        if (!piece.extent.Overlaps(reach)) continue;
        Contact contact{MeasureGap(solid, piece.Solid()), piece.collider};
        // Must come before the comparison, since it can change the distance.
        if (piece.triangle) KeepAboveFloor(solid, *piece.triangle, contact);
        if (contact.distance < (deepest ? deepest->distance : clearance) && (!counts || counts(contact))) {
            deepest = contact;
        }
    }
    return deepest;
}

}  // namespace mt
