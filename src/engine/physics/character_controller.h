#pragma once

#include "engine/base/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/surroundings.h"

namespace mt {

/// An upright capsule that walks, with its feet at its node's origin. It has no speed and no weight of its own: it goes
/// as far as `Move` asks and the world allows. To teleport it, move its node. To everyone else it is a collider.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.35f, float height = 1.8f)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    float stepHeight = 0.35f;
    float slopeDegrees = 50;
    /// The gap that it keeps to walls and ceilings.
    float skinWidth = 0.04f;

    /// The feet stay where they are.
    void SetHeight(float height) { Resize(Radius(), height, {0, height / 2, 0}); }

    /// Moves at once: out of whatever has come to overlap it, along walls, up steps and slopes, and down them too
    /// unless it is rising. Does nothing while switched off.
    void Move(Vec3 motion);

    /// Whether the last move ended on something to stand on.
    bool IsGrounded() const { return _grounded; }
    /// Whether the last move slipped down something too steep to stand on, and so went down less far than it asked.
    bool IsSliding() const { return _sliding; }

private:
    friend class Physics;

    static inline Registry<CharacterController> All;

    void OnEnable() override;
    void OnDisable() override;
    void ReportTriggers();

    Surroundings _surroundings;
    std::vector<Ref<Collider>> _triggers;  ///< Those that it is in.
    bool _grounded = false;
    bool _sliding = false;
};

}  // namespace mt
