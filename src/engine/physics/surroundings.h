#pragma once

#include <functional>
#include <vector>

#include "engine/physics/world_shape.h"

namespace mt {

class Collider;

/// An `Encounter` with the collider that it is on.
struct Contact : Encounter {
    Collider* collider = nullptr;
};

/// The solid things in a small region, cut into convex pieces: what a mover gathers once and then feels its way
/// through. It holds good until a collider changes.
class Surroundings {
public:
    using ColliderTest = std::function<bool(const Collider&)>;
    using ContactTest = std::function<bool(const Contact&)>;

    /// Forgets the last region. Triggers are never gathered.
    void Gather(const DBounds& region, const ColliderTest& wanted);

    /// The first thing that stops `solid` on its way along `motion`, `clearance` short of touching it.
    std::optional<Contact> Sweep(const Convex& solid, DVec3 motion, double clearance,
                                 const ContactTest& counts = {}) const;

    /// The piece that `solid` is deepest in, or nearest to within `clearance`. A floor always pushes upward.
    std::optional<Contact> Deepest(const Convex& solid, double clearance, const ContactTest& counts = {}) const;

private:
    struct Piece {
        Collider* collider = nullptr;
        DBounds extent;
        std::optional<CollisionMesh::Triangle> triangle;  ///< Without one, the piece is the whole collider.

        Convex Solid() const;
    };

    std::vector<Piece> _pieces;
};

}  // namespace mt
