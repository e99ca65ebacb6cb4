/*
 * Answers rays, sphere casts and overlap tests against the colliders, and drives the moving bodies
 * through each fixed step. A cast walks the collider index and keeps one nearest hit, whose
 * distance becomes the new length of the cast, so the search narrows as it goes. Convex shapes are
 * met by sweeping a sphere; meshes are taken triangle by triangle, and only from the front.
 * Overlap tests gather the surroundings of a solid and ask for its deepest contact.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/surroundings.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// Against solids a ray is a very thin sphere, which meets them with a well-defined normal.
constexpr double RayRadius = 1e-4;
/// Lets a ray along the seam of two triangles hit at least one.
constexpr double SeamTolerance = 1e-9;

/// A sphere or a ray on its way, and the nearest thing that it has met so far.
class Cast {
public:
    // `counts` is held by reference, so a `Cast` must not outlive the call that made it.
    Cast(Vec3 origin, float radius, Vec3 direction, float length, const Physics::HitTest& counts)
        : _origin(origin),
          _direction(glm::normalize(DVec3(direction))),
          _length(length),
          _radius(radius),
          _counts(counts) {}

    std::optional<Hit> Run() {
        // `_length` goes in by reference: when `Offer` shortens it, the index sees the new value
        // during the same visit.
        ColliderIndex::VisitAlong(_origin, _direction, _length, _radius, [this](Collider& collider) { Try(collider); });
        return _nearest;
    }

private:
    void Try(Collider& collider) {
        if (collider.isTrigger) return;
        const WorldShape& shape = collider.Shape();
        if (!shape.mesh) return Offer(collider, Meet(shape.Solid()));
        // A true ray is cut exactly against each triangle, without the small radius that it gets
        // against solids.
        if (_radius == 0) {
            return shape.VisitTrianglesAlong(_origin, _origin + _direction * _length,
                                             [&](const auto& triangle) { Offer(collider, Pierce(triangle)); });
        }
        // A wide sphere may touch triangles that its centre line misses, so everything in the box
        // around its whole path is tried.
        shape.VisitTrianglesWithin(Sphere().Extent().Swept(_direction * _length), [&](const auto& triangle) {
            if (glm::dot(FrontOf(triangle), _direction) < 0) Offer(collider, Meet(Convex{triangle}));
        });
    }

    void Offer(Collider& collider, const std::optional<Encounter>& touch) {
        if (!touch) return;
        const Hit hit{&collider, touch->point, touch->normal, static_cast<float>(touch->distance)};
        // A refused hit leaves `_length` alone, so that things behind it can still be found.
        if (_counts && !_counts(hit)) return;
        // No comparison is needed: `Sweep` and `Pierce` give nothing beyond `_length`, so an
        // accepted hit is never farther than the last.
        _nearest = hit;
        _length = touch->distance;
    }

    // The solid is a view of `_origin`, and is valid only while this cast lives.
    Convex Sphere() const { return {{&_origin, 1}, std::max(_radius, RayRadius)}; }

    std::optional<Encounter> Meet(const Convex& solid) const {
        const auto touch = Sweep(Sphere(), _direction, _length, solid, 0);
        // A distance of zero means that the sphere began in touch with the solid, which the cast
        // then passes through.
        return touch && touch->distance > 0 ? touch : std::nullopt;
    }

    /// Where the ray goes in through the triangle's front.
    std::optional<Encounter> Pierce(const CollisionMesh::Triangle& triangle) const {
        const DVec3 front = FrontOf(triangle);
        const double approach = -glm::dot(front, _direction);
        if (approach <= 0) return std::nullopt;
        // `front` is not of unit length, but its length cancels out. With a front of (0, 2, 0) and
        // a ray straight down from 3 m above, this is 6 / 2 = 3.
        const double distance = glm::dot(front, _origin - triangle[0]) / approach;
        if (distance < 0 || distance > _length) return std::nullopt;
        const DVec3 point = _origin + _direction * distance;
        for (int corner = 0; corner < 3; ++corner) {
            const DVec3 side = glm::cross(triangle[corner] - point, triangle[(corner + 1) % 3] - point);
            // Inside the triangle, all three edges turn the same way as its front. `side` is an
            // area like `front`, so the tolerance scales with the triangle.
            if (glm::dot(side, front) < -SeamTolerance * glm::dot(front, front)) return std::nullopt;
        }
        return Encounter{distance, glm::normalize(front), point};
    }

    DVec3 _origin;
    DVec3 _direction;
    double _length;
    double _radius;
    const Physics::HitTest& _counts;
    std::optional<Hit> _nearest;
};

bool Overlaps(const Convex& solid) {
    Surroundings surroundings;
    surroundings.Gather(solid.Extent(), [](const Collider&) { return true; });
    return surroundings.Deepest(solid, 0).has_value();
}

}  // namespace

Physics::HitTest Physics::Ignoring(const Node& node) {
    return [&node](const Hit& hit) { return !hit.collider->Owner().IsWithin(node); };
}

std::optional<Hit> Physics::RayCast(Vec3 origin, Vec3 direction, float length, const HitTest& counts) {
    return SphereCast(origin, 0, direction, length, counts);
}

std::optional<Hit> Physics::LineCast(Vec3 from, Vec3 to, const HitTest& counts) {
    // Two equal points make a zero direction, and so hit nothing.
    return RayCast(from, to - from, Distance(from, to), counts);
}

std::optional<Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length, const HitTest& counts) {
    // A zero direction cannot be normalized. One sum tests both vectors, since an infinity or NaN
    // in either one survives the addition.
    if (direction == Vec3{} || !IsFinite(origin + direction)) return std::nullopt;
    return Cast(origin, radius, direction, length, counts).Run();
}

bool Physics::OverlapsSphere(Vec3 center, float radius) {
    // The array is a temporary that `Convex` only views; it lasts until `Overlaps` has returned.
    return Overlaps({std::array{DVec3(center)}, radius});
}

bool Physics::OverlapsCapsule(Vec3 tip, Vec3 otherTip, float radius) {
    // Moves the tips in to the centres of the round ends. Tips 1.8 m apart with a radius of 0.3
    // give centres 1.2 m apart; tips closer than two radii both move to the middle, which leaves a
    // sphere.
    const Vec3 inward = Normalized(otherTip - tip) * std::min(radius, Distance(tip, otherTip) / 2);
    return Overlaps({std::array{DVec3(tip + inward), DVec3(otherTip - inward)}, radius});
}

std::vector<Collider*> Physics::CollidersWithin(const Bounds& region) {
    std::vector<Collider*> colliders;
    // Only bounds are compared, so a collider may be listed though its shape stays outside the
    // region.
    ColliderIndex::VisitWithin({region.min, region.max}, [&](Collider& collider) {
        if (!collider.isTrigger) colliders.push_back(&collider);
    });
    return colliders;
}

void Physics::Step(float seconds) {
    // All bodies move before any event is raised, so a handler sees every body where this step
    // left it.
    for (RigidBody& body : RigidBody::All) body.Step(seconds);
    for (RigidBody& body : RigidBody::All) body.ReportCollisions();
    for (CharacterController& character : CharacterController::All) character.ReportTriggers();
}

void Physics::Interpolate(float fraction) {
    for (RigidBody& body : RigidBody::All) body.Interpolate(fraction);
}

}  // namespace mt
