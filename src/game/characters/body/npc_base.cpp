/*
 * Builds a character's body, then moves, turns and animates it one frame at a time. Walking goes
 * through the navigation agent while that stands on a mesh; elsewhere a character with `freeMove`
 * is moved by hand, with a sphere cast to find walls and a downward ray to find the floor. The
 * hand-made step leaves its speed in `_freeSpeed` for `Animate` to consume, so `Animate` has to
 * come after the frame's movement.
 */
#include "game/characters/body/npc_base.h"

#include <utility>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/character_anim.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float BodyHeight = 1.8f;
constexpr float BodyRadius = 0.35f;
constexpr float LabelHeight = 2.15f;

constexpr float ReplanDistance = 0.5f;
constexpr float ArrivalSlack = 0.1f;
constexpr float FreeArrivalDistance = 0.7f;
constexpr float FreeTurnRate = 8;
constexpr float WallProbeLength = 1;
constexpr float SteepestFloorNormal = 0.5f;
constexpr float HeadOnTurnDegrees = 70;

constexpr float GroundProbeHeight = 2.5f;
constexpr float GroundProbeLength = 8;
constexpr float HighestStepUp = 1.2f;

/// Nobody else moves by a character controller.
bool IsPlayer(const Hit& hit) {
    return hit.collider->Owner().GetInParents<CharacterController>() != nullptr;
}

bool IsNpc(const Hit& hit) {
    return hit.collider->Owner().GetInParents<NpcBase>() != nullptr;
}

NavAgent& AddAgent(Node& node) {
    NavAgent& agent = node.Add<NavAgent>();
    agent.radius = 0.4f;
    agent.height = BodyHeight;
    agent.speed = 1.6f;
    agent.turnSpeed = 540;
    agent.acceleration = 12;
    agent.stoppingDistance = 0.5f;
    return agent;
}

}  // namespace

void NpcBase::Setup(std::string_view modelName, std::string_view label, Color labelColor, std::string_view fallback) {
    displayName = label;
    // The capsule's centre sits half its height up, which puts the node's origin at the feet.
    Owner().Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0}).givesWay = true;
    anim = Owner().Add<CharacterAnim>();
    anim->Load(fallback.empty() || CharacterAnim::HasModel(modelName) ? modelName : fallback);
    agent = AddAgent(Owner());
    Billboard::AddLabel(Owner(), "ime", {0, LabelHeight, 0}, Billboard::NameText(displayName, labelColor));
}

TextMesh& NpcBase::Label() const {
    return *Owner().FindChild("ime")->Get<TextMesh>();
}

void NpcBase::ResizeLabel(float characterSize, float height) {
    Label().characterSize = characterSize;
    Label().Owner().SetLocalPosition({0, height, 0});
}

bool NpcBase::MoveTo(Vec3 point, float speed) {
    // Off the mesh and without `freeMove` the answer is true, so a patrol passes on to its next
    // point instead of waiting for an arrival that cannot come.
    if (!agent || !agent->IsOnMesh()) return !freeMove || FreeStep(point, speed);
    agent->speed = speed;
    agent->stopped = false;
    // A target that has drifted by 0.5 or less keeps the old path, which spares a chase from
    // replanning in each frame.
    if (Distance(agent->Destination(), point) > ReplanDistance) agent->SetDestination(point);
    return agent->RemainingDistance() <= agent->stoppingDistance + ArrivalSlack;
}

bool NpcBase::FreeStep(Vec3 target, float speed) {
    const Vec3 offset = Flat(target - Position());
    const float distance = Length(offset);
    // Returning here also keeps a zero distance out of the division below.
    if (distance < FreeArrivalDistance) return true;

    const Vec3 direction = AroundWalls(offset / distance);
    // The step is capped at the remaining distance, so a long frame cannot carry him past the
    // target.
    const Vec3 next = Position() + direction * std::min(Clock::Delta() * speed, distance);
    // Height closes half of its gap to the ground in each frame, which turns a kerb or stair into
    // a quick glide instead of a jump.
    Owner().SetPosition(WithY(next, Lerp(next.y, GroundAt(next), 0.5f)));
    TurnTowards(direction, FreeTurnRate);
    _freeSpeed = speed;
    return false;
}

Vec3 NpcBase::AroundWalls(Vec3 direction) const {
    const auto hit = Physics::SphereCast(Above(Position(), BodyHeight / 2), BodyRadius, direction, WallProbeLength);
    // A normal with y of 0.5 or more belongs to a slope of at most 60 degrees, which he walks up.
    // The player is no wall either, or a pursuer would slide round him.
    if (!hit || hit->normal.y >= SteepestFloorNormal || IsPlayer(*hit)) return direction;
    const Vec3 along = Flat(ProjectOnPlane(direction, hit->normal));
    // Almost head-on, too little of the direction is left along the wall to follow, so he veers
    // off by a fixed angle.
    return LengthSquared(along) > 0.01f ? Normalized(along) : YawRotation(HeadOnTurnDegrees) * direction;
}

float NpcBase::GroundAt(Vec3 point) const {
    const auto isGround = [&](const Hit& hit) {
        // The ray starts 2.5 above the feet, so it may meet a ceiling or a tabletop first.
        // Whatever is more than 1.2 above the feet is passed over, and so are characters, or he
        // would climb onto them.
        return hit.point.y <= point.y + HighestStepUp && !IsNpc(hit) && !IsPlayer(hit);
    };
    const auto ground = Physics::RayCast(Above(point, GroundProbeHeight), Axis::Down, GroundProbeLength, isGround);
    if (ground) return ground->point.y;
    return OpenWorld::I ? OpenWorld::I->Height(point.x, point.z) : point.y;
}

void NpcBase::FaceTowards(Vec3 point, float rate) {
    const Vec3 offset = Flat(point - Position());
    if (LengthSquared(offset) >= 0.01f) TurnTowards(offset, rate);
}

void NpcBase::TurnTowards(Vec3 direction, float rate) {
    // At rate 8 and a frame of 0.02 s, this makes 16% of the remaining turn.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), Clock::Delta() * rate));
}

void NpcBase::Stop() {
    if (agent && agent->IsOnMesh()) agent->stopped = true;
}

void NpcBase::Animate() {
    // Reading the speed also clears it, so a frame without a free step shows him standing.
    const float freeSpeed = std::exchange(_freeSpeed, 0.0f);
    const bool onMesh = agent && agent->IsOnMesh();
    const float speed = onMesh ? Length(agent->Velocity()) : freeMove ? freeSpeed : 0;
    if (anim) anim->Set(speed, true, 0, false);
}

}  // namespace mt
