/*
 * Runs the local player frame by frame: input becomes an intent, the Locomotion rules turn that
 * with velocity and stamina into a new motion, and the capsule carries it out. At the wheel the
 * vehicle dictates pose and velocity instead. Health lives in GameState, so blows and hard
 * landings lower it there, and the end of the update notices when it is spent. The camera is
 * placed afterwards, in the late update, from the pose the frame ended with.
 */
#include "game/characters/player/player_controller.h"

#include "engine/audio/sound_listener.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/horns.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/targeting.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/interaction/interactable.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/geometry/surface.h"
#include "game/places/interiors/interior.h"
#include "game/world/generation/landscape.h"

namespace mt {
namespace {

constexpr float BodyRadius = 0.35f;
constexpr float StandingHeight = 1.8f;
constexpr float CrouchingHeight = 1.1f;
constexpr float SeatHeight = 0.25f;
// Swimming starts once the feet are more than 1.15 m below the sea.
constexpr float SwimmingLevel = Landscape::SeaLevel - 1.15f;

constexpr float TurnToMotionRate = 10;
constexpr float TurnToViewRate = 15;

constexpr float AttackSeconds = 0.55f;
constexpr float SwingSeconds = 0.18f;
constexpr float AttackCost = 10;
// Less than a swing costs: with 5 left he may still strike, and ends at -5.
constexpr float LeastStaminaToAttack = 5;

constexpr float ShareThroughShield = 0.4f;
constexpr float KnockBackSpeed = 4;
constexpr float KnockUpSpeed = 2;

constexpr float SlowestStep = 0.5f;
constexpr float RunningAbove = 3;
constexpr float WalkingStride = 0.75f;
constexpr float RunningStride = 1.3f;

Locomotion::Intent ReadIntent() {
    return {.move = Controls::Move(),
            .sprint = Controls::Held("sprint"),
            .crouch = Controls::Held("cucanj"),
            .jump = Controls::Pressed("skok")};
}

// The ray starts 0.3 m above the feet, so that ground level with them is still below its start,
// and ends 0.5 m beneath them. Ground without a Surface, or none at all, gives the default kind.
std::string GroundKindUnder(Vec3 feet) {
    const std::optional<Hit> ground = Physics::RayCast(Above(feet, 0.3f), Axis::Down, 0.8f);
    const Surface* surface = ground ? ground->collider->Owner().Get<Surface>() : nullptr;
    return surface ? surface->kind : std::string(Surface::DefaultKind);
}

}  // namespace

PlayerController& PlayerController::Spawn(Vec3 position, float yaw) {
    Node& body = Node::Create("Orvan", position, YawRotation(yaw));
    CharacterController& capsule = body.Add<CharacterController>(BodyRadius, StandingHeight);
    PlayerController& player = body.Add<PlayerController>();
    player.cc = capsule;
    player.Anim = body.Add<CharacterAnim>();
    player.Anim->Load("Orvan");
    Horns::Apply(player.Anim.Get());
    player.powers = body.Add<Powers>();
    // Powers aims and plays its casting animation through this reference, so it must be set before
    // the first cast.
    player.powers->p = player;

    Node& eye = Node::Create("Kamera");
    player.cam = eye.Add<Camera>(CameraSettings{.fieldOfView = 62, .nearPlane = 0.05f, .farPlane = 300});
    eye.Add<SoundListener>();

    player.stamina = GameState::MaxStamina();
    player.firstPerson = Settings::FirstPerson;
    // Comes last because it uses the capsule and the camera assigned above.
    player.Teleport(position, yaw);
    return player;
}

bool PlayerController::Owns(const Collider& collider) const {
    return collider.Owner().IsWithin(Owner()) || (driving && collider.Owner().IsWithin(driving->Owner()));
}

void PlayerController::Teleport(Vec3 position, float yaw) {
    // Switching the capsule off and on makes it forget the ground and the triggers of the old place.
    const bool solid = cc->IsEnabled();
    cc->SetEnabled(false);
    Owner().SetPose(position, YawRotation(yaw));
    // Restores the earlier state rather than switching on, since a driver's capsule is off and has
    // to stay off.
    cc->SetEnabled(solid);
    velocity = {};
    // Moves the camera's pivot at once; otherwise it would glide over from the old place.
    _view.Reset(position, yaw);
    _view.Place(cam->Owner(), *this, 0);
}

void PlayerController::Jump() {
    const Locomotion::Motion jumped = Locomotion::Jump({velocity, stamina});
    velocity = jumped.velocity;
    stamina = jumped.stamina;
}

void PlayerController::Attack() {
    if (_attackCd > 0 || stamina < LeastStaminaToAttack || dead) return;
    // Counts down only on foot, so a cooldown stands still while he drives.
    _attackCd = AttackSeconds * powers->AttackCooldownMultiplier();
    ++attackCount;
    stamina -= AttackCost;
    Owner().SetYaw(Yaw());  // the blow goes where the player looks, even while his feet carry him elsewhere
    Anim->DoAttack();
    powers->RevealByAttack();
    Audio::Play3D("zamah", Above(Position(), 1), 0.6f);
    // Who is struck is decided when the blow lands, 0.18 s later, from where he and the enemies
    // are then. Every enemy within the swing is hit, not just the nearest.
    After(SwingSeconds, [this] { ApplyHit(); });
}

void PlayerController::ApplyHit() {
    for (Enemy& enemy : Enemy::All) {
        if (IsWithinSwing(Position(), Owner().Forward(), enemy.Position()))
            enemy.TakeDamage(GameState::AttackDamage(), Position());
    }
}

void PlayerController::TakeDamage(float amount, Vec3 from) {
    if (dead) return;
    // The reductions multiply: 50 damage becomes 25 at the wheel, and 10 if the shield also takes
    // it.
    if (driving) amount /= 2;
    if (powers->TryShield()) amount *= ShareThroughShield;
    GameState::Damage(amount);
    Anim->DoHit();
    // The push is level whatever the height of the blow's source, plus a fixed lift. At the wheel
    // it would be lost, as the vehicle's velocity replaces his every frame.
    if (!driving) velocity += WithY(Normalized(Flat(Position() - from)) * KnockBackSpeed, KnockUpSpeed);
    Audio::Play3D("udarac", Above(Position(), 1), 1, 0.8f);
}

void PlayerController::UpdateTarget() {
    SetTarget(Locked()
                  ? nullptr
                  : ChooseTarget(Position(), Owner().Forward(), cam->Owner().Forward(), GameState::InteractRange()));
}

void PlayerController::Interact() {
    // Emptied before the call, while _hadTarget stays set, so the SetTarget below still clears the
    // prompt. If the same thing is chosen again next frame, its prompt is raised anew.
    Interactable* used = std::exchange(target, nullptr).Get();
    if (!used) return;
    used->Interact(*this);
    SetTarget(nullptr);
}

void PlayerController::RefreshPrompt() {
    // SetTarget stays silent while the target is the same, so a changed text has to be announced
    // here.
    if (target) PromptChanged.Raise(target->Prompt());
}

void PlayerController::SetCinematic(Node* pose) {
    _view.cinematic = pose;
}

void PlayerController::Update() {
    if (Clock::TimeScale() == 0) return;
    const float dt = Clock::Delta() * Powers::PlayerTimeFactor();
    const Vec2 look = Locked() ? Vec2{} : Controls::Look();
    _view.Turn(look);
    if (driving) {
        UpdateAtTheWheel(look, dt);
    } else {
        UpdateOnFoot(dt);
    }
    // After the movement, so that a deadly landing counts in the same frame.
    DieIfSpent();
}

void PlayerController::LateUpdate() {
    _view.Place(cam->Owner(), *this, Clock::RealDelta());
    // A cinematic leaves the at-his-eyes flag as it was, so the model is left alone until the
    // camera is his again.
    if (!_view.cinematic) SetModelVisible(!_view.AtHisEyes());
}

void PlayerController::UpdateOnFoot(float dt) {
    if (!Locked()) ReadViewControls();
    // Locked controls still move him with an empty intent, so falling, swimming and landing go on.
    // He also stands up if there is headroom.
    Move(Locked() ? Locomotion::Intent{} : ReadIntent(), dt);
    TurnBody(dt);

    const float flatSpeed = Length(Flat(velocity));
    animState = Locomotion::StateName(CurrentStance(), flatSpeed);
    // Swimming passes for standing on ground with no vertical speed, so bobbing in the water does
    // not look like a fall.
    Anim->Set(flatSpeed, cc->IsGrounded() || _swimming, _swimming ? 0 : velocity.y, crouching);
    Footsteps(flatSpeed);

    _attackCd -= dt;
    if (!Locked() && Controls::Pressed("napad")) Attack();
    // Chosen after moving and turning, so the key below uses what is in reach from the new place.
    UpdateTarget();
    if (!Locked() && Controls::Pressed("interakcija")) Interact();
}

void PlayerController::UpdateAtTheWheel(Vec2 look, float dt) {
    const float vehicleYaw = driving->Owner().Yaw();
    Owner().SetPose(Above(driving->Position(), SeatHeight), YawRotation(vehicleYaw));
    velocity = driving->rb->Velocity();
    animState = "idle";
    SetCrouching(false);
    _view.Trail(look, vehicleYaw, driving->Speed(), dt);
    SetTarget(nullptr);
}

void PlayerController::ReadViewControls() {
    _view.Zoom(Controls::Zoom());
    // Stored in the settings too, because Spawn takes the starting view from there.
    if (Controls::Pressed("kamera")) Settings::FirstPerson = firstPerson = !firstPerson;
}

void PlayerController::Move(const Locomotion::Intent& intent, float dt) {
    // Crouching happens at once, but standing up waits for headroom and is tried again each frame.
    if (intent.crouch != crouching && (intent.crouch || CanStand())) SetCrouching(intent.crouch);
    // Must be settled before CurrentStance is read below. Interiors are excepted because rooms lie
    // under the streets, where their depth alone would count as water.
    _swimming = !Interior::Inside && Position().y < SwimmingLevel;

    const Locomotion::Fitness fitness{.speedFactor = GameState::SpeedMultiplier() * powers->SpeedMultiplier(),
                                      .maxStamina = GameState::MaxStamina(),
                                      .staminaRegen = GameState::StaminaRegen()};
    const Locomotion::Motion motion =
        Locomotion::Step({velocity, stamina}, intent, CurrentStance(), fitness, Yaw(), dt);
    velocity = motion.velocity;
    stamina = motion.stamina;
    // Measures the real descent of a slide: sinking 0.04 m in 0.02 s is -2 m/s, so a velocity of
    // -9 is raised to -2.
    const float heightBefore = Position().y;
    cc->Move(velocity * dt);
    // On a face too steep to stand on the feet go down only as fast as the face lets them: a slide is not a fall.
    if (cc->IsSliding() && dt > 0) velocity.y = std::max(velocity.y, (Position().y - heightBefore) / dt);

    // The exchange stores this frame's state and yields the last one, so landing means in the air
    // before and on the ground now. The capsule's move leaves velocity alone, so its y still holds
    // the speed of the fall.
    const bool landed = !std::exchange(_wasGrounded, cc->IsGrounded()) && cc->IsGrounded();
    if (const float damage = Locomotion::LandingDamage(velocity.y); landed && damage > 0 && !_swimming) {
        // Goes straight to GameState: neither the shield nor the vehicle softens a fall, and
        // nothing knocks him back.
        GameState::Damage(damage);
        Anim->DoHit();
    }
}

Locomotion::Stance PlayerController::CurrentStance() const {
    return {.grounded = cc->IsGrounded(),
            .crouching = crouching,
            .swimDepth = _swimming ? std::optional(SwimmingLevel - Position().y) : std::nullopt};
}

void PlayerController::SetCrouching(bool crouch) {
    crouching = crouch;
    cc->SetHeight(crouch ? CrouchingHeight : StandingHeight);
}

bool PlayerController::CanStand() const {
    // Reaches from 1 m to 1.9 m above the feet, a little over the standing height of 1.8 m.
    return !Physics::RayCast(Above(Position(), 1), Axis::Up, 0.9f);
}

void PlayerController::TurnBody(float dt) {
    const auto turnTo = [&](float yaw, float rate) {
        // Covers a share of the remaining angle: at rate 15 and 60 frames a second, a quarter each
        // frame.
        Owner().SetRotation(Slerp(Owner().Rotation(), YawRotation(yaw), rate * dt));
    };
    // Below this speed the velocity gives no dependable heading. In third person he then keeps the
    // way he faces.
    const bool moving = Length(Flat(velocity)) > 0.2f;
    if (Anim->Attacking() || (firstPerson && !moving)) {
        turnTo(Yaw(), TurnToViewRate);
    } else if (moving) {
        turnTo(YawOf(velocity), TurnToMotionRate);
    }
}

void PlayerController::Footsteps(float flatSpeed) {
    const bool stepping = flatSpeed >= SlowestStep && cc->IsGrounded();
    // Slowing down or leaving the ground starts the stride over. At 2 m/s a step sounds about
    // every 0.375 s.
    _stepDist = stepping ? _stepDist + Clock::Delta() * flatSpeed : 0;
    if (_stepDist < (flatSpeed < RunningAbove ? WalkingStride : RunningStride)) return;
    _stepDist = 0;
    Audio::Play3D("korak_" + GroundKindUnder(Position()), Position(), crouching ? 0.25f : 0.6f,
                  Random::Range(0.9f, 1.1f));
}

void PlayerController::SetTarget(Interactable* chosen) {
    // A destroyed target already reads as null, so comparing with it would find no change and
    // leave its prompt up; the flag catches that.
    if (chosen ? target == chosen : !_hadTarget) return;
    target = chosen;
    _hadTarget = chosen != nullptr;
    PromptChanged.Raise(chosen ? chosen->Prompt() : "");
}

void PlayerController::DieIfSpent() {
    // The flag also makes sure that Died is raised only once.
    if (dead || GameState::Health > 0) return;
    dead = true;
    if (driving) driving->Exit();
    Anim->SetDead(true);
    Died.Raise();
}

void PlayerController::SetModelVisible(bool visible) {
    if (visible == std::exchange(_modelVisible, visible)) return;
    // Hidden parts still cast their shadows, so he keeps one in first person.
    for (Drawable* part : Anim->model->GetAllInChildren<Drawable>())
        part->shadows = visible ? Shadows::On : Shadows::Only;
}

}  // namespace mt
