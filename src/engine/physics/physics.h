#pragma once

// Physics is colliders (collider.h), questions about them (here), and the two things that move against them: the
// character controller and the rigid body. Main thread only.
//
// No query sees a trigger, and a cast passes through any collider that it starts in or overlaps, so one may cast from
// inside one's own body. From a hit, `hit->collider->Owner()` is the node.

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace mt {

struct Hit {
    Collider* collider = nullptr;  ///< Never null in a hit that a query gave.
    Vec3 point{};                  ///< On the collider.
    Vec3 normal{};
    float distance = 0;  ///< How far the ray, or the sphere's centre, went.
};

class Physics {
public:
    static constexpr float Gravity = 9.81f;

    /// A cast goes on through the hits for which this is false. It must leave colliders as they are.
    using HitTest = std::function<bool(const Hit&)>;
    /// Passes through the colliders on and beneath a node, which must outlive the cast.
    static HitTest Ignoring(const Node& node);

    /// The nearest hit. `direction` may have any length; a zero one hits nothing.
    static std::optional<Hit> RayCast(Vec3 origin, Vec3 direction, float length, const HitTest& counts = {});
    static std::optional<Hit> LineCast(Vec3 from, Vec3 to, const HitTest& counts = {});
    static std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                         const HitTest& counts = {});

    static bool OverlapsSphere(Vec3 center, float radius);
    /// The two points are the capsule's tips, not the centres of its ends.
    static bool OverlapsCapsule(Vec3 tip, Vec3 otherTip, float radius);

    /// The solid colliders whose bounds reach into `region`.
    static std::vector<Collider*> CollidersWithin(const Bounds& region);

    /// After each fixed update: moves the rigid bodies, then raises the collision and trigger events.
    static void Step(float seconds);
    /// After a frame's fixed steps: shows the moving bodies that far between their last two poses.
    static void Interpolate(float fraction);
};

}  // namespace mt
