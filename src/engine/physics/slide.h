#pragma once

// Private to engine/physics.

#include "engine/physics/surroundings.h"

namespace mt {

/// A move that goes on along the surfaces it meets:
///
///     while (const auto hit = slide.Advance(...)) slide.Along(hit->normal);
class Slide {
public:
    explicit Slide(DVec3 motion) : _wanted(motion), _left(motion) {}

    /// Adds to `position` as much of the move as is free. Gives what stopped it, or nothing when the move is over.
    std::optional<Contact> Advance(const Surroundings& surroundings, const Convex& solid, double clearance,
                                   DVec3& position, const Surroundings::ContactTest& counts = {});

    /// Turns what is left along a surface, or along its crease with the one before.
    void Along(DVec3 normal);

private:
    DVec3 _wanted;
    DVec3 _left;
    DVec3 _lastNormal{0};
    int _hits = 0;
};

}  // namespace mt
