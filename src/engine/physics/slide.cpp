/*
 * Carries a move along the surfaces it meets: Advance spends the free part of what is left, and
 * Along then bends the rest.
 */
#include "engine/physics/slide.h"

namespace mt {
namespace {

constexpr int MostHits = 4;
constexpr double ShortestMove = 1e-6;

}  // namespace

std::optional<Contact> Slide::Advance(const Surroundings& surroundings, const Convex& solid, double clearance,
                                      DVec3& position, const Surroundings::ContactTest& counts) {
    const double length = glm::length(_left);
    // Ends the move after four sweeps, or once what is left has turned square to the wanted motion
    // or against it.
    if (_hits == MostHits || length < ShortestMove || glm::dot(_left, _wanted) <= 0) return std::nullopt;
    auto hit = surroundings.Sweep(solid, _left, clearance, counts);
    const DVec3 free = hit ? _left * (hit->distance / length) : _left;
    position += free;
    _left -= free;
    ++_hits;
    return hit;
}

void Slide::Along(DVec3 normal) {
    const DVec3 along = _left - normal * glm::dot(_left, normal);
    const DVec3 crease = glm::cross(normal, _lastNormal);
    const bool backIntoLast = glm::dot(along, _lastNormal) < 0 && glm::length(crease) > ShortestMove;
    // Projects onto the line both surfaces share; nearly parallel normals give no usable line.
    _left = backIntoLast ? crease * (glm::dot(_left, crease) / glm::dot(crease, crease)) : along;
    _lastNormal = normal;
}

}  // namespace mt
