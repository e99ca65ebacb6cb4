/*
 * Computes the player's next velocity and stamina from intent, stance and fitness. It keeps no
 * state: Step takes a Motion by value and returns the new one, settling the horizontal speed
 * first, then the vertical through RiseOrFall, then stamina.
 */
#include "game/characters/player/locomotion.h"

namespace mt::Locomotion {
namespace {

constexpr float SwimSpeed = 2.6f;
constexpr float WalkingTilt = 0.55f;  ///< A stick tilted less than this walks.
constexpr float SprintingTilt = 0.3f;

// How many times a second the top speed can be gained or lost.
constexpr float GroundGrip = 14;
constexpr float AirGrip = 4;

constexpr float GroundHoldSpeed = -2;
constexpr float SafeLandingSpeed = -13;
constexpr float DamagePerLandingSpeed = 5;

constexpr float Buoyancy = 4;
constexpr float FastestRise = 3;
constexpr float SwimLeapDepth = 0.4f;
constexpr float SwimLeapSpeed = 4.5f;

constexpr float SprintDrain = 24;
constexpr float JumpCost = 12;
constexpr float LeastStaminaToJump = 6;

float TopSpeed(const Intent& intent, const Stance& stance, bool sprinting) {
    if (stance.crouching) return CrouchSpeed;
    if (sprinting) return SprintSpeed;
    return Length(intent.move) < WalkingTilt ? WalkSpeed : RunSpeed;
}

Motion RiseOrFall(Motion motion, const Intent& intent, const Stance& stance, float dt) {
    float& rise = motion.velocity.y;
    if (stance.swimDepth) {
        const bool leaps = intent.jump && *stance.swimDepth < SwimLeapDepth;
        // The rise grows with depth up to a cap: 0.5 deep gives 2, and 0.75 or deeper gives 3.
        rise = leaps ? SwimLeapSpeed : std::min(*stance.swimDepth * Buoyancy, FastestRise);
    } else if (!stance.grounded) {
        rise -= Gravity * dt;
    } else if (intent.jump && !stance.crouching && motion.stamina >= LeastStaminaToJump) {
        return Jump(motion);
    } else if (rise < 0) {
        // A small downward speed holds the player to the ground and drops what the fall built up.
        // Upward speed is left alone, so a jump survives a frame in which he still counts as
        // grounded.
        rise = GroundHoldSpeed;
    }
    return motion;
}

}  // namespace

Motion Step(Motion motion, const Intent& intent, const Stance& stance, const Fitness& fitness, float viewYaw,
            float dt) {
    const float tilt = Length(intent.move);
    const bool swimming = stance.swimDepth.has_value();
    const bool sprinting = intent.sprint && !stance.crouching && tilt > SprintingTilt && motion.stamina > 1;
    const float speed =
        std::min(TopSpeed(intent, stance, sprinting) * fitness.speedFactor, swimming ? SwimSpeed : Infinity);

    // A tilt of 0.5 gives 60 percent of the speed; from about 0.83 on it is the full speed.
    const Vec3 wanted = YawRotation(viewYaw) * FromGround(intent.move) * (speed * std::min(1.0f, 1.2f * tilt));
    const float grip = stance.grounded || swimming ? GroundGrip : AirGrip;
    // The step scales with speed, so reaching it from rest takes 1/14 second on the ground and 1/4
    // in the air, at any pace.
    const Vec3 flat = MoveTowards(Flat(motion.velocity), Flat(wanted), dt * speed * grip);
    motion.velocity = WithY(flat, motion.velocity.y);
    motion = RiseOrFall(motion, intent, stance, dt);

    // Holding sprint while swimming or hardly moving regains stamina instead.
    if (sprinting && !swimming && Length(flat) > 1) {
        motion.stamina = std::max(motion.stamina - SprintDrain * dt, 0.0f);
    } else {
        motion.stamina = std::min(motion.stamina + fitness.staminaRegen * dt, fitness.maxStamina);
    }
    return motion;
}

Motion Jump(Motion motion) {
    motion.velocity.y = JumpSpeed;
    // A jump needs 6 but costs 12, so starting from 8 leaves 0.
    motion.stamina = std::max(motion.stamina - JumpCost, 0.0f);
    return motion;
}

float LandingDamage(float verticalSpeed) {
    // Landing at -20 costs (20 - 13) * 5 = 35; at -13 or slower it costs nothing.
    return std::max(SafeLandingSpeed - verticalSpeed, 0.0f) * DamagePerLandingSpeed;
}

std::string_view StateName(const Stance& stance, float flatSpeed) {
    const bool moving = flatSpeed > 0.3f;
    if (stance.swimDepth) return "swim";
    if (!stance.grounded) return "air";
    if (stance.crouching) return moving ? "crouch_walk" : "crouch";
    if (flatSpeed > 5.5f) return "sprint";
    if (flatSpeed > 3) return "run";
    return moving ? "walk" : "idle";
}

}  // namespace mt::Locomotion
