#pragma once

// The one kind of body that the game needs: a vehicle. It is the `BoxCollider` on its node, it turns only about the
// vertical, and its node's origin is where its wheels touch the ground.
//
// The lowest part of it counts as wheels. What is above them is swept through the world, so it cannot pass a thin wall
// at any speed, and never touches the ground's seams. Then it is set down on what lies beneath, which carries it over
// kerbs without a jolt.

#include "engine/base/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/surroundings.h"

namespace mt {

struct Collision {
    Ref<Collider> other;
    Vec3 point{};
    Vec3 normal{};            ///< Out of the other collider.
    Vec3 relativeVelocity{};  ///< This body's velocity less the other's, before they met.
};

class RigidBody : public Component {
public:
    /// It rides over edges up to this high.
    static constexpr float WheelClearance = 0.28f;

    /// It starts kinematic.
    explicit RigidBody(float kilograms = 1000) : mass(kilograms) {}

    float mass;
    /// Raised after the step, once for each collider that it has newly come to touch, the ground included.
    Event<const Collision&> collided;

    /// A kinematic body has no velocity and goes only where it is put.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// Whether its wheels stood on something after the last step.
    bool IsGrounded() const { return _groundNormal.has_value(); }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// The turning that a hit has left it with, in degrees of yaw a second. It soon dies down.
    void SetSpin(float degreesPerSecond) { _spin = degreesPerSecond; }

    /// These two add up, and act during the next step.
    void Accelerate(Vec3 acceleration) { _acceleration += acceleration; }
    void Turn(float degrees) { _turn += degrees; }

    /// The pose after the last step. The node shows one a little older, so that it moves smoothly at any frame rate.
    /// Writing to the node teleports the body.
    Vec3 SteppedPosition() const;
    Quat SteppedRotation() const;
    /// Takes a kinematic body there smoothly, during the next step.
    void GlideTo(Vec3 position, Quat rotation) { _glideGoal = {position, rotation}; }

private:
    friend class Physics;

    struct Pose {
        DVec3 position{0};
        Quat rotation{};
    };

    struct Touching {
        Ref<Collider> other;
        float secondsApart = 0;
    };

    static inline Registry<RigidBody> All;

    void OnEnable() override;
    void OnDisable() override { All.Remove(*this); }

    void Step(float seconds);
    void Interpolate(float fraction);
    void ReportCollisions();

    bool WasTeleported() const;
    void FollowTeleport();
    void Show(const Pose& pose);

    void Simulate(const BoxCollider& box, float seconds);
    void PushOutOfOverlaps(const Convex& hull);
    void Travel(const Convex& hull, const Collider& own, float seconds);
    void Settle(const Convex& hull, const Collider& own, float seconds);
    void Deflect(const Contact& contact, const Collider& own);
    /// True when the touch is a new one.
    bool NoteTouch(const Contact& contact);

    bool _kinematic = true;
    Vec3 _velocity{};
    Vec3 _acceleration{};
    float _spin = 0;
    float _turn = 0;
    std::optional<Pose> _glideGoal;

    Pose _pose;
    Pose _previous;
    bool _moving = false;        ///< The last step moved it.
    uint32_t _shownVersion = 0;  ///< The node's pose version as this body left it.

    std::optional<DVec3> _groundNormal;  ///< Of the last step; empty in the air.
    Surroundings _surroundings;
    std::vector<Touching> _touching;
    std::vector<Collision> _unreported;
};

}  // namespace mt
