/*
 * A named model is loaded here and moved in one of two ways: by a procedural skeleton if one could
 * be attached, else by an animator with the shared controller. Movement and gestures go to the
 * skeleton first and reach the animator only without it, while talk and death are passed to both.
 * At the end of each frame the skeleton ticks, is posed if its turn has come, and then `afterTick`
 * runs on the result.
 */
#include "game/characters/body/character_anim.h"

#include <fmt/format.h>

#include <utility>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"

namespace mt {
namespace {

/// The shared controller's parameters.
namespace Parameter {
constexpr ParameterId Speed{"Speed"}, Grounded{"Grounded"}, VSpeed{"VSpeed"}, Crouch{"Crouch"}, Attack{"Attack"},
    Hit{"Hit"}, Use{"Use"}, Dead{"Dead"}, Talk{"Talk"};
}

constexpr float AttackSeconds = 0.5f;
constexpr float SpeedDampingSeconds = 0.1f;

/// Round the feet; it takes in the body and its shadow.
constexpr float VisibleRadius = 4;
constexpr float UnseenPoseInterval = 0.5f;
constexpr float EveryFrameDistance = 22;
constexpr float PoseIntervalPerMetre = 0.001f;

/// The first body to appear, which is the menu's, reads everyone's model; the player's comes first to its pictures.
ModelPtr FindModel(std::string_view name) {
    // The exchange returns the old value, so only the first call preloads.
    static bool preloaded = false;
    if (!std::exchange(preloaded, true)) PreloadModels("Likovi", "Orvan");
    return LoadModel(fmt::format("Likovi/{}", name));
}

Node& AddCapsule(Node& owner, std::string_view name) {
    return Primitives::Add(owner, name, Shape::Capsule, Mats::Solid({0.15f, 0.15f, 0.17f}, 0.3f), {0, 0.9f, 0},
                           {0.7f, 0.9f, 0.7f});
}

/// The seconds that may pass between two poses of a body standing there before anyone could tell.
float PoseInterval(Vec3 position) {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    // The unseen case comes before the distance, so even a body right behind the camera waits half
    // a second. In view, a body at 21 metres is posed every frame, one at 100 metres each 0.1
    // seconds, and from 500 metres on the cap holds.
    if (!Animation::MightBeSeen(position, VisibleRadius)) return UnseenPoseInterval;
    const float distance = Distance(position, camera->Position());
    return distance < EveryFrameDistance ? 0 : std::min(distance * PoseIntervalPerMetre, UnseenPoseInterval);
}

/// Successive values spread evenly over 0..1.
float NextStagger() {
    static float last = 0;
    // Steps of the golden ratio, wrapped to 0..1, give about 0.618, 0.236, 0.854: each new value
    // falls into a gap between earlier ones, however many bodies there are.
    return last = Wrap(last + std::numbers::phi_v<float>, 1);
}

}  // namespace

bool CharacterAnim::HasModel(std::string_view name) {
    return FindModel(name) != nullptr;
}

bool CharacterAnim::Load(std::string_view name) {
    const ModelPtr found = FindModel(name);
    const std::string nodeName = fmt::format("Model_{}", name);
    model = found ? Instantiate(found, Owner(), nodeName) : AddCapsule(Owner(), nodeName);
    animator = model->GetInChildren<Animator>();
    if (animator) {
        animator->SetController(LoadAnimatorController("Animacije/LikKontroler"));
        animator->posesUnseen = false;
    }
    // The capsule gets no skeleton, so `proc` stays empty and later calls fall through to the
    // animator, if there is one.
    if (found) proc = ProceduralHumanoid::Attach(*model);
    _stagger = NextStagger();
    return found != nullptr;
}

void CharacterAnim::Set(float speed, bool grounded, float vSpeed, bool crouch) {
    if (proc) {
        proc->speed = speed;
        proc->grounded = grounded;
        proc->vSpeed = vSpeed;
        proc->crouch = crouch;
    } else if (animator) {
        animator->SetFloat(Parameter::Speed, speed, SpeedDampingSeconds);
        animator->SetBool(Parameter::Grounded, grounded);
        animator->SetFloat(Parameter::VSpeed, vSpeed);
        animator->SetBool(Parameter::Crouch, crouch);
    }
    // The attack is counted down here and nowhere else, so `Attacking` stays true for as long as
    // `Set` is not called.
    if (Attacking()) _attackLeft -= Clock::Delta();
}

void CharacterAnim::DoAttack() {
    _attackLeft = AttackSeconds;
    Act(&ProceduralHumanoid::Attack, Parameter::Attack);
}

void CharacterAnim::DoHit() {
    Act(&ProceduralHumanoid::Hit, Parameter::Hit);
}

void CharacterAnim::Use() {
    Act(&ProceduralHumanoid::Use, Parameter::Use);
}

void CharacterAnim::Act(void (ProceduralHumanoid::*gesture)(), ParameterId trigger) {
    if (proc) {
        std::invoke(gesture, *proc);
    } else if (animator) {
        animator->Fire(trigger);
    }
}

void CharacterAnim::SetTalk(bool talk) {
    if (proc) proc->talk = talk;
    if (animator) animator->SetBool(Parameter::Talk, talk);
}

void CharacterAnim::SetDead(bool dead) {
    if (proc) proc->dead = dead;
    if (animator) animator->SetBool(Parameter::Dead, dead);
}

void CharacterAnim::LateUpdate() {
    if (frozen) return;
    if (proc) {
        // The tick comes every frame, even when the pose is skipped, so that movement goes on at
        // its right pace between poses.
        proc->Tick();
        if (IsPoseDue()) {
            proc->Pose();
            _posedAt = Clock::PreciseRealTime();
        }
    }
    if (afterTick) afterTick();
}

bool CharacterAnim::IsPoseDue() const {
    // The stagger shortens the interval to between half and all of it: an unseen body is posed
    // after 0.25 to 0.5 seconds. An interval of 0 is due every frame, and so is the first pose,
    // since `_posedAt` starts at minus infinity.
    return Clock::PreciseRealTime() - _posedAt >= PoseInterval(Position()) * Lerp(0.5f, 1, _stagger);
}

}  // namespace mt
