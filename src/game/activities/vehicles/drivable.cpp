/*
 * Lets a player enter, drive and leave a vehicle, and decides at each physics step what moves it.
 * `Interact` leads to `Enter`, which ties player and vehicle to each other and makes the body
 * dynamic; `Exit` undoes the tie. `FixedUpdate` chooses between wading, driving, following a
 * remote pose and coasting, and sets the `_speed` from which `Update` turns the wheels and revs
 * the engine. Coasting ends with a kinematic body and an enabled navigation obstacle, which is the
 * parked state that `Enter` reverses.
 */
#include "game/activities/vehicles/drivable.h"

#include <utility>

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/vehicles/handling.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

// One press of the key must not both let the player out and in again, whichever component sees it first.
constexpr int FramesBeforeExit = 1;
constexpr int FramesBeforeReentry = 2;

constexpr float DoorHandleHeight = 0.8f;
constexpr float ExitGap = 0.7f;
constexpr float RoofExitHeight = 2.4f;
constexpr float ExitLift = 0.1f;

constexpr float WadingDepth = 0.6f;
constexpr float SpeedKeptInWater = 0.9f;
constexpr double WaterWarningSeconds = 5;

constexpr double RemotePoseSeconds = 1;
constexpr float RemoteCatchUp = 0.25f;

constexpr float DriverlessDrag = 1.5f;
constexpr float RestSpeed = 0.2f;
constexpr float SecondsBeforeParking = 1;

constexpr float TractionProbeHeight = 0.6f;
constexpr float TractionProbeLength = 1.1f;

// The capsule begins above the feet, so the ground stood upon does not count as an obstacle.
bool HasRoomToStand(Vec3 feet) {
    return !Physics::OverlapsCapsule(Above(feet, 0.4f), Above(feet, 1.5f), 0.35f);
}

void SetOnFoot(PlayerController& player, bool onFoot) {
    player.cc->SetEnabled(onFoot);
    if (player.Anim->model) player.Anim->model->SetActive(onFoot);
}

DriverInput ReadInput(const PlayerController& driver) {
    // An open menu yields no throttle, steering or handbrake, but the player remains the driver
    // and the vehicle rolls on.
    if (driver.menuOpen) return {};
    const Vec2 move = Controls::Move();
    return {.throttle = move.y, .steering = move.x, .handbrake = Controls::Held("skok")};
}

/// A short hop keeps its grip. So does a bus on a steep road, whose middle is then beyond the probe's reach.
bool HasTraction(const RigidBody& body) {
    if (body.IsGrounded()) return true;
    const Vec3 from = Above(body.SteppedPosition(), TractionProbeHeight);
    return Physics::RayCast(from, Axis::Down, TractionProbeLength, Physics::Ignoring(body.Owner())).has_value();
}

void Ram(Enemy& enemy, Vec3 vehicle, Vec3 contact, float speed) {
    constexpr float HarmlessSpeed = 4;
    constexpr float DamagePerSpeed = 9;
    // At a speed of 4 or less nothing happens. At 10 the enemy takes 90 damage and is thrown away
    // from the vehicle at 8, plus 2 upward.
    if (enemy.IsDead() || speed <= HarmlessSpeed) return;
    enemy.TakeDamage(DamagePerSpeed * speed, vehicle);
    enemy.Knockback(Above(Normalized(enemy.Position() - vehicle) * speed * 0.8f, 2));
    Audio::Play3D("udarac", contact, 1, 0.7f);
}

}  // namespace

Drivable* Drivable::WithIndex(int index) {
    return Registry.Find([index](const Drivable& vehicle) { return vehicle.index == index; });
}

void Drivable::OnAdded() {
    // The node must already have its `RigidBody` and `NavObstacle`, as both pointers are later
    // used without a check.
    rb = Owner().Get<RigidBody>();
    _obstacle = Owner().Get<NavObstacle>();
    // Taken before `Add`, so the first vehicle gets index 0.
    index = Registry.Count();
    Registry.Add(*this);
    Listen(rb->collided, [this](const Collision& collision) { Crash(collision); });
}

void Drivable::OnDestroy() {
    Registry.Remove(*this);
    // Without this, a living driver would stay hidden, with the controller off and `driving`
    // pointing at a vehicle that is gone.
    if (driver && !driver->IsDestroyed()) Exit();
}

bool Drivable::CanInteract() const {
    return !driver && !JustExited();
}

std::string Drivable::Prompt() const {
    if (type == VehicleType::Bus) return broken ? "Autobus je pokvaren" : "Uđi u autobus";
    return broken ? "Auto je pokvareno (probušene gume)" : "Uđi u auto";
}

Vec3 Drivable::Point() const {
    return Above(Position(), DoorHandleHeight);
}

void Drivable::Interact(PlayerController& player) {
    if (JustExited()) return;
    if (broken) return GameState::Say("Ovo vozilo ne može voziti — gume su probušene, a motor zarđao.");
    Enter(player);
}

bool Drivable::JustExited() const {
    // After an exit in frame 100 this holds up to frame 102, so the vehicle can be entered again
    // from frame 103.
    return Clock::Frame() <= _exitFrame + FramesBeforeReentry;
}

void Drivable::Enter(PlayerController& player) {
    driver = player;
    _entryFrame = Clock::Frame();
    player.driving = this;
    SetOnFoot(player, false);
    if (player.powers->lampOn) {
        player.powers->cooldown.clear();
        player.powers->ToggleLamp();
    }
    // Ends the parked state: forces move only a dynamic body, and the obstacle must not stay on
    // while the vehicle moves.
    rb->SetKinematic(false);
    _obstacle->SetEnabled(false);
    OutliveItsTown();

    _engine.Start(Owner());
    GameState::Say(Settings::IsMobile() ? "Vožnja: palica = gas i volan, dugme E = izlaz."
                                        : "Vožnja: W/S gas i kočnica · A/D volan · SPACE ručna · E izlaz");
    Audio::Play3D("vrata", Position(), 0.6f, 1.4f);
    if (!Autoskola::Licensed() && !Autoskola::IsExamCar(*this))
        GameState::Say(
            "Nemaš vozačku dozvolu! Za legalnu vožnju upiši autoškolu u gradu (ljekarsko → upis → teorija → vožnja).");
}

void Drivable::OutliveItsTown() {
    // A vehicle inside the open world is moved under `VehiclesRoot`, so it no longer hangs on the
    // place where it was found. One outside the open world stays put, and one already there is not
    // moved again.
    if (!OpenWorld::I || !Owner().IsWithin(OpenWorld::I->Owner())) return;
    Node& keep = OpenWorld::I->VehiclesRoot();
    if (Owner().Parent() != &keep) Owner().SetParent(&keep, Keep::WorldPose);
}

void Drivable::Exit() {
    if (!driver) return;
    // Clears `driver` at once, so a further call of `Exit` returns at the check above.
    PlayerController& player = *std::exchange(driver, nullptr);
    _exitFrame = Clock::Frame();
    player.driving = nullptr;
    // The player is placed while the character controller is still off; `SetOnFoot` turns it on
    // only at the new spot.
    player.Owner().SetPose(Above(ExitPoint(), ExitLift), YawRotation(Owner().Yaw()));
    player.velocity = {};
    SetOnFoot(player, true);

    _engine.Stop();
    _steering = 0;
    // Starts the wait in `Coast` anew, so a vehicle left at a standstill also stays dynamic for a
    // moment.
    _idleSeconds = 0;
    Audio::Play3D("vrata", Position(), 0.6f, 1.2f);
}

Vec3 Drivable::ExitPoint() const {
    // Tries the left side, then the right, and takes the roof if both are blocked. For a width of
    // 1.8 the side points are 0.9 + 0.7 = 1.6 from the middle.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 beside = Position() + Flat(Owner().Right()) * side * (width / 2 + ExitGap);
        if (HasRoomToStand(beside)) return beside;
    }
    return Above(Position(), RoofExitHeight);
}

void Drivable::ApplyRemote(Vec3 position, float yaw) {
    // Whoever drives here has precedence, and a pose from elsewhere is dropped.
    if (driver) return;
    _remote = {position, yaw, Clock::PreciseTime()};
    _obstacle->SetEnabled(false);
}

void Drivable::Update() {
    // Comes before the driver check, so the wheels also turn while an abandoned vehicle rolls to a
    // stop.
    gear.TurnWheels(_speed, _steering, Clock::Delta());
    if (!driver) return;
    const bool mayLeave = !driver->menuOpen && Clock::Frame() > _entryFrame + FramesBeforeExit;
    // A dead driver is let out even with a menu open or right after entering. A living one who
    // entered in frame 100 can leave from frame 102.
    if (driver->dead || (mayLeave && Controls::Pressed("interakcija"))) return Exit();
    _engine.Rev(std::abs(_speed) / maxSpeed);
}

void Drivable::LateUpdate() {
    if (!rb->IsKinematic()) gear.FollowGround(Owner(), length, Clock::Delta());
}

void Drivable::FixedUpdate() {
    const bool dynamic = !rb->IsKinematic();
    // Only the part of the velocity along the vehicle counts: reversing gives a negative speed,
    // sliding sideways adds nothing. A kinematic body counts as standing still.
    _speed = dynamic ? Dot(rb->Velocity(), rb->SteppedRotation() * Axis::Forward) : 0;
    // The order decides. Water comes first, so a driver has no drive while wading, and a driver
    // comes before any remote pose.
    if (dynamic && Position().y < OpenWorld::WaterLevel() - WadingDepth) {
        Wade();
    } else if (driver) {
        Drive();
    } else if (_remote && Clock::PreciseTime() - _remote->time < RemotePoseSeconds) {
        FollowRemote();
    } else if (dynamic) {
        Coast();
    }
}

void Drivable::Wade() {
    // Applied at every physics step, so the loss compounds: after ten steps about 35 percent of
    // the speed is left.
    rb->SetVelocity(rb->Velocity() * SpeedKeptInWater);
    if (!driver || Clock::PreciseTime() < _nextWaterWarning) return;
    _nextWaterWarning = Clock::PreciseTime() + WaterWarningSeconds;
    GameState::Say("Auto je u vodi! Izađi (E) i plivaj do obale.");
}

void Drivable::FollowRemote() {
    rb->SetKinematic(true);
    // Covers a quarter of the remaining way per step: a gap of 4 shrinks to 3, then 2.25, which
    // smooths the jumps between poses.
    rb->GlideTo(Lerp(rb->SteppedPosition(), _remote->position, RemoteCatchUp),
                Slerp(rb->SteppedRotation(), YawRotation(_remote->yaw), RemoteCatchUp));
}

void Drivable::Coast() {
    rb->Accelerate(-DriverlessDrag * rb->Velocity());
    _idleSeconds += Clock::Delta();
    // Parks only when the vehicle is slow and has been without a driver for more than a second.
    // The timer also runs while it is still rolling, so a long roll ends in parking as soon as the
    // speed drops below 0.2.
    if (Length(rb->Velocity()) >= RestSpeed || _idleSeconds <= SecondsBeforeParking) return;
    rb->SetKinematic(true);
    _obstacle->SetEnabled(true);
}

void Drivable::Drive() {
    const DriverInput input = ReadInput(*driver);
    _steering = input.steering;
    // In the air the steering is still recorded for the look of the wheels, but the vehicle gets
    // neither thrust nor turn.
    if (!HasTraction(*rb)) return;
    const Handling handling{.maxSpeed = maxSpeed, .isBus = type == VehicleType::Bus};
    const Quat heading = rb->SteppedRotation();
    // `Acceleration` works in the vehicle's own axes, so the velocity is turned into them and the
    // result back into the world's.
    rb->Accelerate(heading * handling.Acceleration(input, Inverse(heading) * rb->Velocity()));
    rb->Turn(handling.YawRate(input, _speed) * Clock::Delta());
}

void Drivable::Crash(const Collision& collision) {
    // Impacts count only with a driver, so an empty vehicle that is pushed or rolls hurts nobody
    // here.
    if (!driver) return;
    const float speed = ImpactSpeed(collision.relativeVelocity, collision.normal);
    // The enemy may sit above the node that was hit, hence the search through the parents.
    // Returning here means that running into an enemy costs the driver no health, whatever the
    // speed.
    if (Enemy* enemy = collision.other->Owner().GetInParents<Enemy>())
        return Ram(*enemy, Position(), collision.point, speed);
    if (IsAudibleCrash(speed)) Audio::Play3D("udarac", collision.point, 1, 0.5f);
    if (const float damage = CrashDamage(speed); damage > 0) GameState::Damage(damage);
}

}  // namespace mt
