#include "game/interface/coach/coach_figure.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/npc_base.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/interface/map/map_data.h"
#include "game/places/interiors/enter_door.h"

namespace mt {
namespace {

constexpr Color GlowColor{0.3f, 0.9f, 1};
constexpr Color NameColor{0.4f, 0.95f, 1};
constexpr Color GoalColor{1, 0.85f, 0.2f};
constexpr Color KeyColor{1, 0.9f, 0.3f};
constexpr Color PressedColor{0.4f, 1, 0.5f};
constexpr Vec3 Shoulder{0.38f, 1.25f, 0.1f};
constexpr float ChestHeight = 1.3f;

// The demonstration's timetable, in seconds.
constexpr float ArrivesAt = 2.4f;
constexpr float PressesAt = 2.6f;
constexpr float ItemFliesAt = 2.8f;
constexpr float DoorSwingsAt = 2.9f;
constexpr float WalksInAt = 3;
constexpr float DoneAt = 4.6f;
constexpr float StartsOverAt = 7.5f;
constexpr float ReachSeconds = 0.5f;
constexpr float ResultSeconds = 1.2f;

constexpr float StandDistance = 1;
/// How far beside the player, as the camera sees him, the figure sets out from: clear of his body, and so never
/// between him and the camera, nor at the edge of the picture.
constexpr float BesideDistance = 1.2f;
/// Two points nearer than this give no direction.
constexpr float SamePlace = 0.1f;

constexpr float LeadDistance = 10;
constexpr float ArrivalDistance = 7;
constexpr float LongestLag = 25;
constexpr float LeadSpeed = 12;
constexpr float TurnRate = 8;

bool IsScenery(const Hit& hit) {
    const Node& node = hit.collider->Owner();
    return !node.GetInParents<NpcBase>() && !node.GetInParents<PlayerController>();
}

/// The floor at the point, or the point itself when there is none near. It looks from just above first, so as not to
/// land on a lintel or a low roof, and then from high enough to find a rising slope.
Vec3 Ground(Vec3 point) {
    constexpr float Depth = 5;
    for (const float headroom : {0.5f, 3.0f}) {
        const std::optional<Hit> hit =
            Physics::RayCast(Above(point, headroom), Axis::Down, headroom + Depth, IsScenery);
        if (hit) return WithY(point, hit->point.y);
    }
    return point;
}

float StepBob(float seconds) {
    return std::abs(std::sin(9 * seconds)) * 0.08f;
}

const MaterialPtr& Glowing(Color color) {
    return Mats::Solid(color, 0.4f, 0, true);
}

/// A point that lies between the camera and the player, as seen from above, moved sideways until it is as far from
/// the line between them as the figure sets out from, so that the figure never hides him.
Vec3 ClearOfSight(Vec3 point, Vec3 player) {
    const Camera* camera = Camera::Main();
    if (!camera) return point;
    const Vec3 eye = camera->Position();
    const float length = FlatDistance(player, eye);
    if (length < SamePlace) return point;
    const Vec3 along = Flat(player - eye) / length;
    const Vec3 offset = Flat(point - eye);
    const float ahead = Dot(offset, along);
    const Vec3 across = offset - along * ahead;
    const float aside = Length(across);
    if (ahead <= 0 || ahead >= length || aside >= BesideDistance) return point;
    const Vec3 side = aside > SamePlace ? across / aside : Normalized(Cross(Axis::Up, along));
    return point + side * (BesideDistance - aside);
}

/// Where the figure sets out from: beside the player, to his left or right as the camera sees him, on the side of the
/// thing that it walks up to.
Vec3 BesidePlayer(Vec3 player, Vec3 spot) {
    const Camera* camera = Camera::Main();
    Vec3 sight = camera ? Flat(player - camera->Position()) : Vec3{};
    if (Length(sight) < SamePlace) sight = FlatDistance(spot, player) > SamePlace ? Flat(spot - player) : Axis::Forward;
    const Vec3 across = Normalized(Cross(Axis::Up, sight));
    return player + across * (Dot(spot - player, across) >= 0 ? BesideDistance : -BesideDistance);
}

}  // namespace

void CoachFigure::OnAdded() {
    const MaterialPtr& glow = Glowing(GlowColor);
    _body = Owner().AddChild("MOZAK_duh");
    Primitives::Add(*_body, "tijelo", Shape::Capsule, glow, {0, 0.95f, 0}, {0.55f, 0.8f, 0.4f});
    Primitives::Add(*_body, "glava", Shape::Sphere, glow, {0, 1.85f, 0}, Vec3{0.32f});
    _arm = Primitives::Add(*_body, "ruka", Shape::Capsule, glow, Shoulder, {0.14f, 0.38f, 0.14f});
    _body->AddChild("sjaj", {0, ChestHeight, 0})
        .Add<Light>(LightSettings{.color = GlowColor, .intensity = 2.2f, .range = 5});
    Billboard::AddLabel(*_body, "tekst", {0, 2.4f, 0}, Billboard::NameText("MOZAK", NameColor));

    _label = Billboard::AddLabel(Owner(), "tekst", {}, {.characterSize = 0.1f});
    _beam = Primitives::Add(Owner(), "snop", Shape::Cylinder, Glowing(GoalColor), {}, {0.12f, 1.8f, 0.12f});
    _prop = Primitives::Add(Owner(), "rekvizit", Shape::Cube, glow);
    Hide();
}

void CoachFigure::Hide() {
    Owner().SetActive(false);
}

bool CoachFigure::IsVisible() const {
    return Owner().IsActive();
}

void CoachFigure::Stand(Vec3 position, float bob, float scale) {
    _feet = position;
    Owner().SetActive(true);
    _body->SetPosition(Above(position, bob));
    _body->SetLocalScale(Vec3{scale});
}

void CoachFigure::Mark(Vec3 beamCenter, Vec3 labelCenter, std::string text, Color color, float labelScale) {
    _beam->SetPosition(beamCenter);
    _label->text = std::move(text);
    _label->color = color;
    _label->Owner().SetPosition(labelCenter);
    _label->Owner().SetLocalScale(Vec3{labelScale});
}

void CoachFigure::Reach(float amount) {
    _arm->SetLocalRotation(Euler(-80 * amount, 0, 0));
    _arm->SetLocalPosition(Shoulder + Axis::Forward * (0.2f * amount));
}

void CoachFigure::Demonstrate(const Interactable& thing, Vec3 player, std::string_view keyName) {
    _demoT += Clock::Delta();
    if (_demoT > StartsOverAt) _demoT = 0;
    const bool pressing = _demoT > PressesAt && _demoT < DoneAt;

    const Vec3 spot = Ground(thing.Point());
    const Vec3 start = BesidePlayer(player, spot);
    const Vec3 back = FlatDistance(start, spot) > SamePlace ? Normalized(Flat(start - spot)) : Axis::Back;
    const Vec3 walked = Lerp(start, spot + back * StandDistance, SmoothStep(_demoT / ArrivesAt));
    Stand(Ground(ClearOfSight(walked, player)), _demoT < ArrivesAt ? StepBob(_demoT) : 0,
          Clamp01(StartsOverAt - _demoT));
    _body->SetYaw(YawOf(-back));

    Mark(Above(spot, 0.9f), Above(spot, 1 + 0.05f * std::sin(3 * Clock::Time())),
         fmt::format("[{}]{}", keyName, pressing ? "  ✔" : ""), pressing ? PressedColor : KeyColor,
         pressing ? 1.4f : 1);
    Reach(pressing ? Clamp01((_demoT - PressesAt) / ReachSeconds) : 0);
    _prop->SetActive(false);
    if (pressing) ShowResult(thing, spot);
}

void CoachFigure::ShowResult(const Interactable& thing, Vec3 spot) {
    if (dynamic_cast<const Door*>(&thing)) SwingDoor(spot);
    if (dynamic_cast<const Pickup*>(&thing)) FetchItem(spot);
    if (dynamic_cast<const EnterDoor*>(&thing)) WalkIn(spot);
}

void CoachFigure::SwingDoor(Vec3 spot) {
    constexpr Vec3 Leaf{1.5f, 2.2f, 0.07f};
    constexpr float OpenDegrees = -95;
    const Vec3 hinge = spot - _body->Right() * (Leaf.x / 2);
    const Quat turn =
        _body->Rotation() * YawRotation(OpenDegrees * SmoothStep((_demoT - DoorSwingsAt) / ResultSeconds));
    _prop->SetActive(true);
    _prop->SetLocalScale(Leaf);
    _prop->SetPose(hinge + turn * Vec3{Leaf.x / 2, Leaf.y / 2, 0}, turn);
}

void CoachFigure::FetchItem(Vec3 spot) {
    const float flown = (_demoT - ItemFliesAt) / ResultSeconds;
    _prop->SetActive(true);
    _prop->SetLocalScale(Vec3{0.18f * Lerp(1, 0.4f, flown)});
    _prop->SetPose(Lerp(spot, Above(_feet, ChestHeight), flown), {});
}

void CoachFigure::WalkIn(Vec3 spot) {
    const float walked = (_demoT - WalksInAt) / ResultSeconds;
    Stand(Lerp(_feet, spot, walked), 0, Lerp(1, 0.1f, walked));
}

Vec3 CoachFigure::PointAhead(Vec3 player, Vec3 goal, std::span<const Vec3> route) {
    if (FlatDistance(player, goal) < ArrivalDistance) return goal;
    if (route.size() < 2) return player + ClampLength(Flat(goal - player), LeadDistance);

    // The route's points may lie far apart, so the walk along it begins and ends between them.
    size_t next = 1;
    Vec3 at = route.front();
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec3 leg = Flat(route[i] - route[i - 1]);
        const float along = InverseLerp(0, LengthSquared(leg), Dot(player - route[i - 1], leg));
        const Vec3 beside = Lerp(route[i - 1], route[i], along);
        if (FlatDistance(beside, player) >= FlatDistance(at, player)) continue;
        at = beside;
        next = i;
    }
    for (float left = LeadDistance; left > 0 && next < route.size(); ++next) {
        const float legLength = Distance(at, route[next]);
        at = MoveTowards(at, route[next], left);
        left -= legLength;
    }
    return at;
}

void CoachFigure::Lead(Vec3 goal, Vec3 player) {
    const Vec3 target = Ground(PointAhead(player, goal, MapData::Route()));
    const Vec3 from = IsVisible() ? _feet : target;
    const Vec3 step = MoveTowards(from, target, LeadSpeed * Clock::Delta());
    Stand(Distance(step, player) > LongestLag ? target : step, StepBob(Clock::Time()), 1);
    if (FlatDistance(from, target) > SamePlace) {
        _body->SetRotation(Slerp(_body->Rotation(), LookRotation(Flat(target - from)), TurnRate * Clock::Delta()));
    }

    const Vec3 spot = Ground(goal);
    Mark(Above(spot, 1.2f), Above(spot, 3.4f), "CILJ", GoalColor, 1);
    Reach(0);
    _prop->SetActive(false);
}

}  // namespace mt
