#pragma once

// Private to engine/physics.

#include <functional>

#include "engine/physics/convex.h"

namespace mt {

class Collider;

/// Finds the active colliders near a place, triggers among them. Changes are only noted, and are worked in before the
/// next search, so colliders that stand still cost nothing. A visitor must leave colliders as they are.
class ColliderIndex {
public:
    using Visitor = std::function<void(Collider&)>;

    /// The collider is new here, or has changed.
    static void Refresh(Collider& collider);
    static void Remove(Collider& collider);

    /// Visits the colliders whose bounds overlap `region`.
    static void VisitWithin(const DBounds& region, const Visitor& visit);
    /// Visits the colliders whose bounds a travelling sphere touches. The visitor may shorten `length` as it goes.
    static void VisitAlong(DVec3 origin, DVec3 direction, const double& length, double radius, const Visitor& visit);

private:
    static void CatchUp();
};

}  // namespace mt
