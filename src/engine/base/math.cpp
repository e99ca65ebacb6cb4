/*
 * Implements the angle, vector and rotation helpers that are too long for the header. Normalising
 * and shortening go through two templates shared by the 2D and 3D forms. Directions too short to
 * normalise come back as zero, and the rotation builders test for that zero before they use an
 * axis. Nothing is stored between calls, so order does not matter.
 */
#include "engine/base/math.h"

namespace mt {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vector{};
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    const float length = Length(v);
    // The second test matters for a negative limit, where a zero vector would otherwise be divided
    // by its zero length.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // A reference axis parallel to `unit` would leave nothing to normalise. Below 0.9 the
    // projection of +x keeps a length of at least 0.43; closer to x, +y serves instead.
    return Normalized(std::abs(unit.x) < 0.9f ? ProjectOnPlane(Axis::Right, unit) : Cross(Axis::Up, unit));
}

}  // namespace

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    // Returning `to` itself keeps the caller's number: from 350 to 10 with a step of 30 gives 10,
    // not 370. A step of 5 gives 355.
    return std::abs(turn) < maxStep ? to : MoveTowards(from, from + turn, maxStep);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Shortened(to - from, maxStep);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
    // Both terms carry the product of the two lengths, which atan2 cancels, so the inputs need not
    // be unit vectors.
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    return Angle(a, b) * Sign(Dot(axis, Cross(a, b)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(float pitch, float yaw, float roll) {
    return YawRotation(yaw) * glm::angleAxis(Radians(pitch), Axis::Right) *
           glm::angleAxis(Radians(roll), Axis::Forward);
}

Quat YawRotation(float yaw) {
    return glm::angleAxis(Radians(yaw), Axis::Up);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? YawOf(Cross(right, Axis::Up)) : YawOf(forward);
    // Both heights shrink with the cosine of the pitch, which atan2 cancels. They vanish when
    // looking straight up or down, hence the separate case.
    const float roll = vertical ? 0 : Degrees(std::atan2(right.y, up.y));
    // Without the snap to zero, a rounding error such as -0.00001 would wrap to almost 360.
    const auto wrapped = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360); };
    return {wrapped(pitch), wrapped(yaw), wrapped(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(Cross(up, z));
    // Reached when `forward` runs along `up`, where their cross product has no direction.
    if (x == Vec3{}) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(Mat3{x, Cross(z, x), z}));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite directions the sum below would be a quaternion of nearly zero length, so a half
    // turn about some perpendicular stands in.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // 1 + cosine and the sine are in the ratio of the half angle's cosine and sine: at 90 degrees
    // both are 1, which normalises to a half angle of 45.
    return glm::normalize(Quat{1 + cosine, Cross(a, b)});
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // reading, 0..180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace mt
