#pragma once

// How the player moves on foot and in water, as plain rules. Speeds are in metres a second.

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace mt::Locomotion {

inline constexpr float WalkSpeed = 2;
inline constexpr float RunSpeed = 4.2f;
inline constexpr float SprintSpeed = 7;
inline constexpr float CrouchSpeed = 1.6f;
inline constexpr float Gravity = 18;
inline constexpr float JumpHeight = 1;
inline constexpr float JumpSpeed = 6;
static_assert(JumpSpeed * JumpSpeed == 2 * Gravity * JumpHeight);

/// What the player asks for in one frame. The default asks for nothing.
struct Intent {
    Vec2 move;  ///< x right, y forward, at most 1 long.
    bool sprint = false;
    bool crouch = false;
    bool jump = false;
};

struct Stance {
    bool grounded = false;
    bool crouching = false;
    std::optional<float> swimDepth;  ///< While swimming, how far the feet are below where they would float.
};

/// What the player's skills and powers make of him.
struct Fitness {
    float speedFactor = 1;
    float maxStamina = 100;
    float staminaRegen = 0;
};

struct Motion {
    Vec3 velocity;
    float stamina = 0;
};

/// One frame, steering by a view that faces `viewYaw`.
Motion Step(Motion motion, const Intent& intent, const Stance& stance, const Fitness& fitness, float viewYaw, float dt);
/// Leaves the ground, whether or not there is any.
Motion Jump(Motion motion);

float LandingDamage(float verticalSpeed);
/// The name under which other players hear of the movement.
std::string_view StateName(const Stance& stance, float flatSpeed);

}  // namespace mt::Locomotion
