/*
 * Bends an agent's wanted velocity round its neighbours and finds a push out of present overlaps.
 * Avoid skips those who are far off, above or below, or bound to give way themselves, adds up the
 * sidesteps and pushes for the others, and clamps the velocity to the wanted speed.
 */
#include "engine/navigation/avoidance.h"

namespace mt {
namespace {

constexpr float NoticeDistance = 4;
constexpr float LookAheadSeconds = 1.5f;
constexpr float ComfortGap = 0.15f;
constexpr float ToleratedOverlap = 0.02f;

// The two shares of a pair add up to 1: priority 50 against 40 gives 1 and 0.
float ShareOfGivingWay(const CrowdMember& self, const CrowdMember& other) {
    return self.priority == other.priority ? 0.5f : self.priority > other.priority ? 1 : 0;
}

/// The sideways speed that would make `self` just miss `other`.
Vec3 Sidestep(const CrowdMember& self, Vec3 wanted, float distanceLeft, const CrowdMember& other) {
    const Vec3 toOther = Flat(other.position - self.position);
    const Vec3 closing = wanted - other.velocity;
    if (Dot(toOther, closing) <= 0 || Dot(toOther, wanted) <= 0 || Length(toOther) > distanceLeft) return {};
    // The moment of closest approach. The divisor is not zero, since the dot product was positive.
    const float seconds = Dot(toOther, closing) / LengthSquared(closing);
    const Vec3 miss = closing * seconds - toOther;
    const float lacking = self.radius + other.radius + ComfortGap - Length(miss);
    if (seconds > LookAheadSeconds || lacking <= 0) return {};
    // Dead ahead, both keep to their right.
    const Vec3 aside = Length(miss) > ToleratedOverlap ? Normalized(miss) : Cross(Axis::Up, Normalized(closing));
    // The missing gap is spread over the time left: 0.3 in 1.5 seconds gives 0.2.
    return ClampLength(aside * (lacking / seconds), Length(wanted));
}

}  // namespace

Avoidance Avoid(const CrowdMember& self, Vec3 wanted, float distanceLeft, std::span<const CrowdMember> crowd) {
    Avoidance result{.velocity = wanted};
    for (const CrowdMember& other : crowd) {
        const Vec3 apart = self.position - other.position;
        // Self is known by its address, so it must refer into the crowd; a copy would avoid
        // itself.
        if (std::abs(apart.x) > NoticeDistance || std::abs(apart.z) > NoticeDistance || &other == &self) continue;
        if (apart.y > other.height || -apart.y > self.height) continue;
        const float share = ShareOfGivingWay(self, other);
        if (share == 0) continue;

        result.velocity += Sidestep(self, wanted, distanceLeft, other);
        // A walker squeezes past someone who stands, or a loiterer at a corner would hold it back for ever.
        if (wanted != Vec3{} && other.velocity == Vec3{}) continue;
        const float overlap = self.radius + other.radius - Length(Flat(apart));
        if (overlap < ToleratedOverlap) continue;
        const Vec3 away = Normalized(Flat(apart));
        // For two on the same spot, the order of addresses sends them opposite ways.
        result.push += (away != Vec3{} ? away : &self < &other ? Axis::Left : Axis::Right) * (overlap * share);
    }
    result.velocity = ClampLength(result.velocity, Length(wanted));
    return result;
}

}  // namespace mt
