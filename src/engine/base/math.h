#pragma once

// The world is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
// A positive yaw turns +z toward +x, a positive pitch tips +z downward, and Euler angles apply in the order z, x, y.
// A default vector is zero; a default rotation or matrix changes nothing.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>
#include <type_traits>

namespace mt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

// Numbers

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// The bounds take the value's type, so `Clamp(speed, 0, 10)` needs no suffixes.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float Square(float value) {
    return value * value;
}

/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Every interpolation clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases 0..1 in and out: 3t² - 2t³ of the clamped `t`.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// The factor for a `Lerp` made every frame that closes a gap at `rate` a second, whatever the frame rate.
inline float Easing(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return to > from ? std::min(to, from + maxStep) : std::max(to, from - maxStep);
}

/// Wraps into 0..length, also from below zero.
inline float Wrap(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);

// Vectors

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Zero for a vector too short to have a direction (1e-5 or less).
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// The angle between two directions, 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// `Angle`, negative when the turn from `a` to `b` about `axis` is.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);

// The ground plane. A `Vec2` on the ground holds world x and z.

constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
/// The point `height` above another.
constexpr Vec3 Above(Vec3 point, float height) {
    return {point.x, point.y + height, point.z};
}
constexpr Vec2 ToGround(Vec3 v) {
    return {v.x, v.z};
}
constexpr Vec3 FromGround(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}
inline float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}
/// The yaw that faces along a direction, in -180..180.
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}
inline Vec3 YawDirection(float yaw) {
    return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
}

// Rotations. `rotation * vector` turns a vector; in `a * b`, b applies first.

Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
Quat YawRotation(float yaw);
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Turns +z along `forward`, keeping +y as near to `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest rotation that turns one direction into another.
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

// Matrices

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});
inline Vec3 TransformVector(const Mat4& m, Vec3 v) {
    return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z;
}
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) {
    return TransformVector(m, point) + Vec3(m[3]);
}

}  // namespace mt
