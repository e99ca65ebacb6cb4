#include "game/activities/vehicles/running_gear.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float FullLockDegrees = 28;
constexpr float EaseRate = 8;
constexpr float StillSpeed = 0.05f;
constexpr float StraightDegrees = 0.5f;

/// The ground is felt for this share of the length ahead of and behind the middle.
constexpr float ProbeOffset = 0.35f;
constexpr float ProbeHeight = 1.2f;
constexpr float ProbeLength = 3;
constexpr float SteepestPitch = 25;

/// Hangs the wheels, and whatever else is fitted, on the body, so that they tilt with it.
Node* GatherOnBody(Node& vehicle) {
    Node* body = vehicle.FindChild("karoserija");
    for (Node* part : vehicle.Children()) {
        if (body && part != body) part->SetParent(body, Keep::LocalPose);
    }
    return body;
}

std::optional<Hit> GroundUnder(const Node& vehicle, float ahead) {
    const Vec3 from = Above(vehicle.Position() + vehicle.Forward() * ahead, ProbeHeight);
    return Physics::RayCast(from, Axis::Down, ProbeLength);
}

}  // namespace

void RunningGear::TurnWheels(float speed, float steering, float dt) {
    if (std::abs(speed) <= StillSpeed && std::abs(_steerDegrees) <= StraightDegrees) return;
    _spinDegrees = Wrap(_spinDegrees + Degrees(dt * speed / wheelR), 360);
    _steerDegrees = Lerp(_steerDegrees, steering * FullLockDegrees, EaseRate * dt);
    for (const Ref<Node>& wheel : wheelSpin) wheel->SetLocalRotation(AngleAxis(_spinDegrees, Axis::Right));
    for (const Ref<Node>& pivot : wheelSteer) pivot->SetLocalRotation(YawRotation(_steerDegrees));
}

void RunningGear::FollowGround(Node& vehicle, float length, float dt) {
    if (!_body) _body = GatherOnBody(vehicle);
    if (!_body) return;

    const auto front = GroundUnder(vehicle, ProbeOffset * length);
    const auto rear = GroundUnder(vehicle, -ProbeOffset * length);
    float pitch = 0;
    if (front && rear) {
        pitch = Degrees(std::atan2(front->point.y - rear->point.y, 2 * ProbeOffset * length));
        pitch = Clamp(pitch, -SteepestPitch, SteepestPitch);
    }
    // The level box rests on its uphill end, which leaves its middle this far off the ground.
    const float hover = std::abs(std::tan(Radians(pitch))) * length / 2;
    _body->SetLocalPosition(Lerp(_body->LocalPosition(), Axis::Down * hover, EaseRate * dt));
    _body->SetLocalRotation(Slerp(_body->LocalRotation(), AngleAxis(-pitch, Axis::Right), EaseRate * dt));
}

}  // namespace mt
