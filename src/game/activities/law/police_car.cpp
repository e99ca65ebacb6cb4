/*
 * Spawns a police vehicle and drives it by setting its node's yaw and position every frame, not by
 * physics forces. Each update steers and then advances, until the car is near the player, has been
 * out too long or the stars are gone. It then pulls up: officers are asked of the runner given at
 * spawning, and the driving component alone is removed. The flashing lights are a component of
 * their own, so they go on after that.
 */
#include "game/activities/law/police_car.h"

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_runner.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"

namespace mt {
namespace {

// Seconds. At 17 units a second the car covers at most 680 units before it gives up and pulls up
// where it is.
constexpr float LongestDrive = 40;
constexpr float PullUpDistance = 13;
constexpr float Speed = 17;
// Degrees a second. A half turn takes 2.25 s, in which the car travels about 38 units.
constexpr float TurnRate = 80;
constexpr float SwerveDegrees = 55;
constexpr float FeelerRadius = 0.9f;
constexpr float FeelerLength = 5;
// A surface tilted by less than about 45 degrees counts as ground and can be driven over; anything
// steeper blocks.
constexpr float GroundNormalY = 0.7f;
constexpr float DoorOffset = 2.4f;

constexpr float FlashPeriod = 0.5f;
constexpr float FlashIntensity = 4;

/// The feeler hangs low enough to brush the road, which is not in the way.
bool IsObstacle(const Hit& hit) {
    // Any vehicle still driven by a `PoliceCar` is passed over, this one included. Once such a car
    // has pulled up it has lost the component and counts as an obstacle.
    return hit.normal.y < GroundNormalY && !hit.collider->Owner().GetInParents<PoliceCar>();
}

Light& AddLamp(Node& bar, float x, Color color) {
    Node& lamp =
        Primitives::Add(bar, "lampa", Shape::Cube, Mats::Solid(color, 0.7f, 0, true), {x, 0, 0}, {0.42f, 0.12f, 0.2f});
    return lamp.AddChild("svjetlo").Add<Light>(LightSettings{.color = color, .intensity = 0, .range = 9});
}

}  // namespace

PoliceCar& PoliceCar::Spawn(Vec3 position, LawRunner& runner) {
    const float yaw = Random::Range(0, 360);
    Node& vehicle = Vehicles::Deliver(VehicleType::Police, position, yaw, VehicleIdentity::DrawPoliceCar());
    vehicle.Add<PoliceLights>();
    Audio::Play3D("uzbuna", position, 1, 1.2f);

    PoliceCar& car = vehicle.Add<PoliceCar>();
    car._runner = runner;
    return car;
}

void PoliceCar::Update() {
    const PlayerController* player = GameController::Player();
    if (!player) return;
    const float dt = Clock::Delta();
    _secondsOut += dt;
    const bool arrived = FlatDistance(Position(), player->Position()) < PullUpDistance;
    if (arrived || _secondsOut >= LongestDrive || Law::Stars() == 0) return PullUp();
    Steer(player->Position(), dt);
    Advance(dt);
}

void PoliceCar::Steer(Vec3 target, float dt) {
    const float yaw = Owner().Yaw();
    // The sphere of radius 0.9 travels at a height of 0.8, so it reaches 0.1 below the car's
    // origin.
    const bool blocked =
        Physics::SphereCast(Above(Position(), 0.8f), FeelerRadius, Owner().Forward(), FeelerLength, IsObstacle)
            .has_value();
    // The swerve is measured from the present yaw and so is renewed each frame. The car keeps
    // turning the same way at `TurnRate` until the feeler is free, then turns back towards the
    // target.
    Owner().SetYaw(MoveTowardsAngle(yaw, blocked ? yaw + SwerveDegrees : YawOf(target - Position()), TurnRate * dt));
}

void PoliceCar::Advance(float dt) {
    const Vec3 next = Position() + Owner().Forward() * Speed * dt;
    // The ray runs from 3 above the next point to 5 below it, so slopes and kerbs are followed.
    // Without ground in that span the car keeps its height.
    const std::optional<Hit> ground = Physics::RayCast(Above(next, 3), Axis::Down, 8, Physics::Ignoring(Owner()));
    Owner().SetPosition(ground ? Above(ground->point, 0.05f) : next);
}

void PoliceCar::PullUp() {
    // This is also reached because the stars have run out, and then nobody gets out.
    if (_runner && Law::Stars() > 0) {
        for (const float side : {DoorOffset, -DoorOffset}) _runner->SpawnOfficer(Owner().ToWorld({side, 0.1f, 0}));
    }
    Destroy();
}

void PoliceLights::OnAdded() {
    Node& bar = Owner().AddChild("rampa", {0, 1.58f, -0.1f});
    _red = AddLamp(bar, -0.3f, {1, 0.1f, 0.1f});
    _blue = AddLamp(bar, 0.3f, {0.15f, 0.35f, 1});
}

void PoliceLights::Update() {
    // Red burns for the first quarter of a second of each period, blue for the second.
    _phase = Wrap(_phase + Clock::Delta(), FlashPeriod);
    const bool redsTurn = _phase < FlashPeriod / 2;
    _red->intensity = redsTurn ? FlashIntensity : 0;
    _blue->intensity = redsTurn ? 0 : FlashIntensity;
}

}  // namespace mt
