/*
 * Turns the driver's pedals, wheel and handbrake into an acceleration and a yaw rate, and a
 * contact into the health it costs. Everything is a pure function of its arguments, so the caller
 * applies the results and keeps the state. YawRate divides by maxSpeed, which must therefore be
 * set above zero first.
 */
#include "game/activities/vehicles/handling.h"

namespace mt {
namespace {

constexpr float PedalDeadZone = 0.05f;
/// Rolling the other way faster than this, a pedal brakes.
constexpr float RollingSpeed = 0.5f;
constexpr float Braking = 18;
constexpr float CarPower = 11;
constexpr float BusPower = 5;
constexpr float PowerLostAtTopSpeed = 0.6f;
constexpr float ReversePower = 0.6f;
constexpr float ReverseTopSpeed = 0.35f;
constexpr float CoastingDrag = 0.5f;
constexpr float HandbrakeDrag = 1.6f;
constexpr float Grip = 9;
constexpr float HandbrakeGrip = 1.4f;

constexpr float SlowYawRate = 95;
constexpr float YawRateLostAtTopSpeed = 40;
constexpr float HandbrakeTurn = 1.5f;
constexpr float FullSteeringSpeed = 5;

constexpr float GroundNormalY = 0.7f;
constexpr float AudibleCrashSpeed = 9;
constexpr float HarmlessCrashSpeed = 16;
constexpr float DamagePerSpeed = 2;

// With a top speed of 30, a car at 15 and full throttle gets 11 * (1 - 0.6 * 0.5) = 7.7. In
// reverse it gets 6.6 until it rolls back at 10.5.
float PedalAcceleration(const Handling& handling, float throttle, float speed) {
    const float push = (handling.isBus ? BusPower : CarPower) * throttle;
    if (throttle > PedalDeadZone) {
        // Braking is at full strength however lightly the pedal is pressed.
        if (speed < -RollingSpeed) return Braking;
        return speed < handling.maxSpeed ? push * (1 - PowerLostAtTopSpeed * speed / handling.maxSpeed) : 0;
    }
    if (throttle < -PedalDeadZone) {
        if (speed > RollingSpeed) return -Braking;
        return speed > -ReverseTopSpeed * handling.maxSpeed ? push * ReversePower : 0;
    }
    return -CoastingDrag * speed;
}

}  // namespace

Vec3 Handling::Acceleration(const DriverInput& input, Vec3 velocity) const {
    const float pedals = PedalAcceleration(*this, input.throttle, velocity.z);
    // Sideways speed dies away at 1.4 instead of 9 times itself a second, so the tail slides out.
    if (input.handbrake) return {-velocity.x * HandbrakeGrip, 0, pedals - HandbrakeDrag * velocity.z};
    return {-velocity.x * Grip, 0, pedals};
}

float Handling::YawRate(const DriverInput& input, float forwardSpeed) const {
    const float fullRate = SlowYawRate - YawRateLostAtTopSpeed * Clamp01(std::abs(forwardSpeed) / maxSpeed);
    // Scales the turn down to nothing at a standstill and flips it in reverse, as with real
    // wheels.
    const float rolling = Clamp(forwardSpeed / FullSteeringSpeed, -1, 1);
    return input.steering * (input.handbrake ? HandbrakeTurn : 1) * fullRate * rolling;
}

float ImpactSpeed(Vec3 relativeVelocity, Vec3 normal) {
    // A normal this upright is ground of up to about 45 degrees; against anything steeper the
    // whole speed counts.
    return normal.y >= GroundNormalY ? std::abs(Dot(relativeVelocity, normal)) : Length(relativeVelocity);
}

bool IsAudibleCrash(float impactSpeed) {
    return impactSpeed > AudibleCrashSpeed;
}

float CrashDamage(float impactSpeed) {
    // Hitting at 20 costs 8; between 9 and 16 a crash is heard but costs nothing.
    return std::max(0.0f, impactSpeed - HarmlessCrashSpeed) * DamagePerSpeed;
}

}  // namespace mt
