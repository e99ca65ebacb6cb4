#pragma once

// A collider makes its node solid. It follows the node's position, rotation and scale, and whatever is done to it
// (made, moved, resized, switched) shows in the very next query. One that moves needs no rigid body.

#include <memory>
#include <string>

#include "engine/base/bounds.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace mt {

/// How a rigid body slides and bounces. Of two that meet, the lesser friction and the greater bounciness count.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;
    float bounciness = 0;
};

class Collider : public Component {
public:
    /// A trigger is not solid and no query sees it; it only raises `entered`.
    bool isTrigger = false;
    /// For living bodies: a rigid body that hits it at speed is told so and goes on, as it would not through a post.
    bool givesWay = false;
    /// Empty for an ordinary surface.
    std::shared_ptr<const PhysicsMaterial> material;

    /// Raised on a trigger, in the fixed step, with the character controller that walked in, or that appeared, was put
    /// or was switched on inside it.
    Event<Collider&> entered;

    const WorldShape& Shape() const;
    Bounds WorldBounds() const { return {Shape().extent.min, Shape().extent.max}; }

protected:
    void OnAdded() override { WatchPose(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshape(); }

    /// Call after changing anything that `Describe` reads.
    void Reshape();

private:
    friend class ColliderIndex;

    /// Fills in the shape's mesh, or its points and radius.
    virtual void Describe(const glm::dmat4& toWorld, WorldShape& shape) const = 0;

    mutable WorldShape _shape;
    mutable bool _shapeIsStale = true;
    void* _leaf = nullptr;  ///< Its place in the index.
    bool _awaitsIndexing = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : _size(size), _center(center) {}

    Vec3 Size() const { return _size; }
    Vec3 Center() const { return _center; }
    void Resize(Vec3 size, Vec3 center = {});

private:
    void Describe(const glm::dmat4& toWorld, WorldShape& shape) const override;

    Vec3 _size;
    Vec3 _center;
};

/// Stays round: the greatest of its node's scales applies.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : _radius(radius), _center(center) {}

private:
    void Describe(const glm::dmat4& toWorld, WorldShape& shape) const override;

    float _radius;
    Vec3 _center;
};

/// Lies along its node's y axis, and `height` runs from tip to tip. The greater of the x and z scales widens it.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : _radius(radius), _height(height), _center(center) {}

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    Vec3 Center() const { return _center; }
    void Resize(float radius, float height, Vec3 center);

private:
    void Describe(const glm::dmat4& toWorld, WorldShape& shape) const override;

    float _radius;
    float _height;
    Vec3 _center;
};

/// Lies along its node's y axis, around the node's origin, with flat ends.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 2) : _radius(radius), _height(height) {}

private:
    void Describe(const glm::dmat4& toWorld, WorldShape& shape) const override;

    float _radius;
    float _height;
};

/// Open sheets are fine. Rays see only the front of a triangle.
class MeshCollider : public Collider {
public:
    /// Colliders of the same shape should share one `CollisionMesh`; a large one is best made on a worker.
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : _mesh(std::move(mesh)) {}

private:
    void Describe(const glm::dmat4& toWorld, WorldShape& shape) const override;

    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace mt
