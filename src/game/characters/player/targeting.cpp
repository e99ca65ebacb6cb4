/*
 * Picks what the interaction key would use and tells whom a swing strikes, measuring reach on the
 * level and height apart.
 */
#include "game/characters/player/targeting.h"

#include "game/core/interaction/interactable.h"

namespace mt {
namespace {

constexpr float LeastFacing = 0.1f;
constexpr float AllRoundReach = 0.8f;  ///< This close, facing does not matter.
constexpr float SwingReach = 1.9f;
// A cosine: about 72 degrees to either side.
constexpr float SwingFacing = 0.3f;

}  // namespace

Interactable* ChooseTarget(Vec3 feet, Vec3 bodyForward, Vec3 cameraForward, float range) {
    const Vec3 viewForward = Normalized(Flat(cameraForward));
    Interactable* best = nullptr;
    float bestScore = Infinity;
    for (Interactable& candidate : Interactable::All) {
        const Vec3 offset = candidate.Point() - feet;
        const float distance = Length(Flat(offset));
        if (distance > range || std::abs(offset.y) > VerticalReach || !candidate.CanInteract()) continue;

        const Vec3 direction = Normalized(Flat(offset));
        // The better of body and camera counts, so either one may face the thing.
        const float facing = std::max(Dot(bodyForward, direction), Dot(viewForward, direction));
        // Facing is worth up to a metre: a thing 2 m straight ahead scores 1 and beats one 1.5 m
        // away with facing 0.2, which scores 1.3. Ties keep the earlier one.
        if ((facing < LeastFacing && distance > AllRoundReach) || distance - facing >= bestScore) continue;
        best = &candidate;
        bestScore = distance - facing;
    }
    return best;
}

bool IsWithinSwing(Vec3 feet, Vec3 bodyForward, Vec3 victim) {
    const Vec3 offset = victim - feet;
    return std::abs(offset.y) <= VerticalReach && Length(Flat(offset)) < SwingReach &&
           Dot(bodyForward, Normalized(Flat(offset))) > SwingFacing;
}

}  // namespace mt
