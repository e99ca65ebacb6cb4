#pragma once

#include "engine/base/math.h"

namespace mt {

class Interactable;

/// Nothing farther above or below the player can be used or struck: rooms lie straight under the streets.
inline constexpr float VerticalReach = 4.5f;

/// The interactable that a player would use from there: the nearest, favouring what his body or his camera faces.
/// Null when none is in reach.
Interactable* ChooseTarget(Vec3 feet, Vec3 bodyForward, Vec3 cameraForward, float range);

/// Whether a swing from there lands on somebody standing at `victim`.
bool IsWithinSwing(Vec3 feet, Vec3 bodyForward, Vec3 victim);

}  // namespace mt
