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
constexpr float LeastDrivingRoom = 0.3f;
/// Nearer than this behind his shoulder the camera would show the inside of his head, or little but its back.
constexpr float NearestBehind = 0.8f;
/// How much nearer than that a stand may be and still count as showing him: a wall met 1 m along a sweep from his
/// head toward the farthest stand lies up to this much nearer straight back from his shoulder.
constexpr float NearestBehindSlack = 0.04f;
/// What must stay clear between his head and the camera, so that a door jamb never cuts across his face.
constexpr float SightRadius = 0.1f;
/// Halvings of the distance between a stand that sees him and one that does not: within 7 cm of 4 m.
constexpr int SightSteps = 6;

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
        PlaceAtEyes(camera, player);
    } else {
        PlaceBehind(camera, player, dt);
    }
}

void PlayerView::PlaceAtEyes(Node& camera, const PlayerController& player) {
    const Heights& heights = player.crouching ? Crouching : Standing;
    camera.SetPose(Above(player.Position(), heights.eyes) + player.Owner().Forward() * EyesAhead, Rotation());
    _atEyes = true;
}

/// How far the camera may go from `from` along `direction` before it comes closer than the gap to a wall.
float PlayerView::Room(Vec3 from, Vec3 direction, float wanted, const PlayerController& player) {
    const auto obstacle = Physics::SphereCast(from, CameraRadius, direction, wanted + WallGap,
                                              [&](const Hit& hit) { return !player.Owns(*hit.collider); });
    return obstacle ? std::max(obstacle->distance - WallGap, 0.0f) : wanted;
}

/// Whether something stands between his head and the camera at `spot`.
bool PlayerView::Hidden(Vec3 spot, const PlayerController& player) const {
    return Physics::SphereCast(_camPivot, SightRadius, spot - _camPivot, Distance(_camPivot, spot),
                               [&](const Hit& hit) { return !player.Owns(*hit.collider); })
        .has_value();
}

/// How far back from the focus, within `room`, the camera still sees his head. Each step clears the wall beside it,
/// but in a doorway a jamb may stand between the far end and him; then it comes closer along the same line, to the
/// farthest stand that sees him. The focus itself always does: the shoulder step swept a wider sphere from the same
/// point.
float PlayerView::InSight(Vec3 focus, Vec3 back, float room, const PlayerController& player) const {
    if (!Hidden(focus + back * room, player)) return room;
    float seen = 0;
    float hidden = room;
    for (int step = 0; step < SightSteps; ++step) {
        const float middle = (seen + hidden) / 2;
        (Hidden(focus + back * middle, player) ? hidden : seen) = middle;
    }
    return seen;
}

// The shoulder first, and then back from it, so that neither step takes the camera through a wall beside him.
PlayerView::Stand PlayerView::StandBehind(const PlayerController& player, float side, Vec3 back, float wanted) const {
    const Vec3 aside = Rotation() * Axis::Right * side;
    const Vec3 focus = _camPivot + aside * Room(_camPivot, aside, Shoulder, player);
    return {.focus = focus, .room = InSight(focus, back, Room(focus, back, wanted, player), player)};
}

bool PlayerView::ShowsHim(float room) {
    return room >= NearestBehind - NearestBehindSlack;
}

PlayerView::Stand PlayerView::ChooseShoulder(const PlayerController& player, Vec3 back) const {
    const Stand right = StandBehind(player, 1, back, _zoom);
    if (ShowsHim(right.room)) return right;
    const Stand left = StandBehind(player, -1, back, _zoom);
    return ShowsHim(left.room) ? left : right;
}

void PlayerView::PlaceBehind(Node& camera, const PlayerController& player, float dt) {
    const Quat rotation = Rotation();
    const Vec3 back = rotation * Axis::Back;
    Stand stand;
    if (player.driving) {
        const float wanted = std::max(_zoom + DrivingExtraDistance, LeastDrivingDistance);
        stand = {.focus = _camPivot, .room = std::max(Room(_camPivot, back, wanted, player), LeastDrivingRoom)};
    } else {
        stand = ChooseShoulder(player, back);
        if (!ShowsHim(stand.room)) {
            _camDist = 0;
            PlaceAtEyes(camera, player);
            return;
        }
    }
    // It jumps in front of an obstacle, and eases back out, from no nearer than where it shows him.
    const float eased = std::max(Lerp(_camDist, stand.room, Easing(BackOutRate, dt)),
                                 player.driving ? LeastDrivingRoom : NearestBehind);
    _camDist = std::min(stand.room, eased);
    camera.SetPose(stand.focus + back * _camDist, rotation);
    _atEyes = false;
}

}  // namespace mt
