#pragma once

// Every vehicle carries a `Drivable`, and is in one of four states:
//
//   parked     a kinematic body, which walkers go round
//   driven     dynamic, under the local player's input
//   coasting   dynamic after he got out, until it has come to rest and is parked
//   following  kinematic, gliding after the poses that another player sends

#include <cstdint>
#include <optional>

#include "game/activities/vehicles/engine_sound.h"
#include "game/activities/vehicles/running_gear.h"
#include "game/activities/vehicles/vehicle_type.h"
#include "game/core/interaction/interactable.h"

namespace mt {

class NavObstacle;
class RigidBody;
struct Collision;

/// Add it after the node's rigid body and navigation obstacle.
class Drivable : public Interactable {
public:
    /// The live vehicles, in the order they were built.
    static inline mt::Registry<Drivable> Registry;
    /// The first vehicle with that identity, or null.
    static Drivable* WithIndex(int index);

    Ref<RigidBody> rb;
    bool broken = false;  ///< A wreck.
    int type = VehicleType::Sedan;
    /// Its place in `Registry` when it was built, unless its builder gives it a `VehicleIdentity`.
    int index = 0;
    float width = 1.8f;
    float length = 4.4f;
    float maxSpeed = 28;
    Ref<PlayerController> driver;
    RunningGear gear;

    /// Along its own forward axis, in m/s; 0 unless it is driven or coasting.
    float Speed() const { return _speed; }
    /// What a speedometer shows: never negative.
    float Kmh() const { return std::abs(_speed) * 3.6f; }

    void Enter(PlayerController& player);
    /// Puts the driver, if there is one, beside the vehicle.
    void Exit();
    /// Where another player has driven it. Ignored while it is driven here.
    void ApplyRemote(Vec3 position, float yaw);

    bool CanInteract() const override;
    std::string Prompt() const override;
    Vec3 Point() const override;
    void Interact(PlayerController& player) override;

private:
    struct RemotePose {
        Vec3 position;
        float yaw;
        double time;
    };

    void OnAdded() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    bool JustExited() const;
    Vec3 ExitPoint() const;
    void OutliveItsTown();
    void Wade();
    void FollowRemote();
    void Coast();
    void Drive();
    void Crash(const Collision& collision);

    Ref<NavObstacle> _obstacle;
    EngineSound _engine;
    float _speed = 0;
    float _steering = 0;
    float _idleSeconds = 0;
    std::optional<RemotePose> _remote;
    int64_t _entryFrame = 0;
    int64_t _exitFrame = -10;
    double _nextWaterWarning = 0;
};

}  // namespace mt
