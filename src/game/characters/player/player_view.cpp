#include "game/characters/player/player_view.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"

namespace mt {
namespace {

constexpr float HighestPitch = -35;
constexpr float LowestPitch = 70;
constexpr float NearestZoom = 1.6f;
constexpr float FarthestZoom = 7;
constexpr float ZoomPerWheelUnit = -0.004f;

struct Heights {
    float pivot;
    float eyes;
};
constexpr Heights Standing{.pivot = 1.55f, .eyes = 1.65f};
constexpr Heights Crouching{.pivot = 1.05f, .eyes = 1};
constexpr float DrivingPivot = 1.9f;
constexpr float EyesAhead = 0.15f;

constexpr float Shoulder = 0.45f;
constexpr float DrivingExtraDistance = 3;
constexpr float LeastDrivingDistance = 6.5f;
constexpr float CameraRadius = 0.25f;
constexpr float WallGap = 0.2f;
constexpr float LeastDistance = 0.3f;
/// Closer than this to the middle of his head, the camera would show its inside or fill the view with it.
constexpr float HeadClearance = 0.6f;
constexpr float HeadAbovePivot = 0.1f;

constexpr float TrailAfterSeconds = 1.2f;
constexpr float TrailAboveSpeed = 2;

// Easing rates, a second.
constexpr float PivotRate = 14;
constexpr float CinematicRate = 3;
constexpr float BackOutRate = 6;
constexpr float TrailRate = 2.2f;

}  // namespace

void PlayerView::Reset(Vec3 feet, float newYaw) {
    yaw = newYaw;
    _camPivot = Above(feet, Standing.pivot);
}

void PlayerView::Turn(Vec2 delta) {
    yaw += delta.x;
    _pitch = Clamp(_pitch - delta.y, HighestPitch, LowestPitch);
}

void PlayerView::Zoom(float wheel) {
    _zoom = Clamp(_zoom + wheel * ZoomPerWheelUnit, NearestZoom, FarthestZoom);
}

void PlayerView::Trail(Vec2 look, float vehicleYaw, float vehicleSpeed, float dt) {
    _lookIdle = LengthSquared(look) > 0.01f ? 0 : _lookIdle + dt;
    if (_lookIdle <= TrailAfterSeconds || std::abs(vehicleSpeed) <= TrailAboveSpeed) return;
    yaw = LerpAngle(yaw, vehicleSpeed < 0 ? vehicleYaw + 180 : vehicleYaw, TrailRate * dt);
}

void PlayerView::Place(Node& camera, const PlayerController& player, float dt) {
    const Heights& heights = player.crouching ? Crouching : Standing;
    const Vec3 pivot = Above(player.Position(), player.driving ? DrivingPivot : heights.pivot);
    _camPivot = Lerp(_camPivot, pivot, Easing(PivotRate, dt));

    if (cinematic) {
        const float share = Easing(CinematicRate, dt);
        camera.SetPose(Lerp(camera.Position(), cinematic->Position(), share),
                       Slerp(camera.Rotation(), cinematic->Rotation(), share));
    } else if (player.SeesThroughOwnEyes()) {
        camera.SetPose(Above(player.Position(), heights.eyes) + player.Owner().Forward() * EyesAhead, Rotation());
        _nearHead = false;
    } else {
        PlaceBehind(camera, player, dt);
    }
}

/// How far the camera may go from `from` along `direction` before it comes closer than the gap to a wall.
float PlayerView::Room(Vec3 from, Vec3 direction, float wanted, const PlayerController& player) {
    const auto obstacle = Physics::SphereCast(from, CameraRadius, direction, wanted + WallGap,
                                              [&](const Hit& hit) { return !player.Owns(*hit.collider); });
    return obstacle ? std::max(obstacle->distance - WallGap, 0.0f) : wanted;
}

void PlayerView::PlaceBehind(Node& camera, const PlayerController& player, float dt) {
    const Quat rotation = Rotation();
    const Vec3 back = rotation * Axis::Back;
    const Vec3 right = rotation * Axis::Right;
    const float wanted = player.driving ? std::max(_zoom + DrivingExtraDistance, LeastDrivingDistance) : _zoom;

    // The shoulder first, and then back from it, so that neither step takes the camera through a wall beside him.
    const Vec3 focus = _camPivot + right * (player.driving ? 0 : Room(_camPivot, right, Shoulder, player));
    const float allowed = std::max(Room(focus, back, wanted, player), LeastDistance);
    // It jumps in front of an obstacle, and eases back out.
    _camDist = std::min(allowed, Lerp(_camDist, allowed, Easing(BackOutRate, dt)));
    camera.SetPose(focus + back * _camDist, rotation);
    _nearHead = Distance(camera.Position(), Above(_camPivot, HeadAbovePivot)) < HeadClearance;
}

}  // namespace mt
