#pragma once

// How a vehicle answers its driver, and what a crash costs him. Speeds are in m/s and in the vehicle's own axes: z
// forward, x right. Nothing here depends on mass.

#include "engine/base/math.h"

namespace mt {

struct DriverInput {
    float throttle = 0;  ///< -1..1; against the direction of travel it brakes.
    float steering = 0;  ///< -1..1, to the right.
    bool handbrake = false;
};

struct Handling {
    float maxSpeed = 0;
    bool isBus = false;

    Vec3 Acceleration(const DriverInput& input, Vec3 velocity) const;
    /// Degrees a second.
    float YawRate(const DriverInput& input, float forwardSpeed) const;
};

/// How hard a contact is. Rolling onto another piece of ground is no crash, so there only the speed into it counts.
float ImpactSpeed(Vec3 relativeVelocity, Vec3 normal);
bool IsAudibleCrash(float impactSpeed);
/// The health that the driver loses.
float CrashDamage(float impactSpeed);

}  // namespace mt
