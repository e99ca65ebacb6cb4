/*
 * Turns a collider's settings and its node's world matrix into a shape in world space, on demand.
 * `Reshape` only marks the shape as stale and queues an active collider for the index; the next
 * call of `Shape` has the subclass's `Describe` fill it in and then derives the extent.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/collider_index.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr int CylinderSides = 16;

DVec3 Place(const glm::dmat4& toWorld, Vec3 point) {
    return toWorld * glm::dvec4(point, 1);
}

DVec3 ScaleOf(const glm::dmat4& toWorld) {
    return {glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])};
}

}  // namespace

// Though const, this rewrites the cache when it is stale, so threads may share a collider only
// once its shape is up to date.
const WorldShape& Collider::Shape() const {
    if (!std::exchange(_shapeIsStale, false)) return _shape;
    _shape.points.clear();
    Describe(Owner().WorldMatrix(), _shape);
    _shape.extent = _shape.mesh ? _shape.mesh->Extent().Transformed(_shape.meshToWorld) : _shape.Solid().Extent();
    return _shape;
}

void Collider::OnEnable() {
    ColliderIndex::Refresh(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Remove(*this);
}

void Collider::Reshape() {
    _shapeIsStale = true;
    // An inactive collider just stays stale; `OnEnable` queues it later.
    if (IsActive()) ColliderIndex::Refresh(*this);
}

void BoxCollider::Resize(Vec3 size, Vec3 center) {
    _size = size;
    _center = center;
    Reshape();
}

void BoxCollider::Describe(const glm::dmat4& toWorld, WorldShape& shape) const {
    for (const float y : {-0.5f, 0.5f}) {
        for (const Vec2& corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
            shape.points.push_back(Place(toWorld, _center + FromGround(corner, y) * _size));
        }
    }
}

void SphereCollider::Describe(const glm::dmat4& toWorld, WorldShape& shape) const {
    const DVec3 scale = ScaleOf(toWorld);
    shape.points.push_back(Place(toWorld, _center));
    // With scales 1, 2 and 3, a radius of 0.5 becomes 1.5.
    shape.radius = _radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Resize(float radius, float height, Vec3 center) {
    _radius = radius;
    _height = height;
    _center = center;
    Reshape();
}

void CapsuleCollider::Describe(const glm::dmat4& toWorld, WorldShape& shape) const {
    const DVec3 scale = ScaleOf(toWorld);
    shape.radius = _radius * std::max(scale.x, scale.z);
    // Half the distance between the centres of the round ends: radius 0.35 and height 1.8,
    // unscaled, give 0.9 - 0.35 = 0.55. At zero or less a single point is left, a ball that may be
    // taller than `_height`.
    const double halfSpine = _height * scale.y / 2 - shape.radius;
    const DVec3 center = Place(toWorld, _center);
    if (halfSpine <= 0) return shape.points.push_back(center);
    // The matrix's y column is `scale.y` long, so this has the length `halfSpine`.
    const DVec3 toTop = DVec3(toWorld[1]) * (halfSpine / scale.y);
    shape.points.assign({center - toTop, center + toTop});
}

void CylinderCollider::Describe(const glm::dmat4& toWorld, WorldShape& shape) const {
    for (const float y : {-_height / 2, _height / 2}) {
        for (int side = 0; side < CylinderSides; ++side) {
            // Corners lie 22.5 degrees apart on the circle, so the flat sides between them run
            // slightly inside it.
            const Vec3 outward = YawDirection(360.0f * static_cast<float>(side) / CylinderSides);
            shape.points.push_back(Place(toWorld, Above(outward * _radius, y)));
        }
    }
}

void MeshCollider::Describe(const glm::dmat4& toWorld, WorldShape& shape) const {
    shape.mesh = _mesh;
    shape.meshToWorld = toWorld;
    shape.worldToMesh = glm::inverse(toWorld);
}

}  // namespace mt
