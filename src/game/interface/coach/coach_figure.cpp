#include "game/interface/coach/coach_figure.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/light.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/npc_base.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/interface/map/map_data.h"
#include "game/interface/touch/touch_controls.h"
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
constexpr Vec3 NameAbove{0, 2.4f, 0};
/// Roughly the figure's width, with the arm held out to either side, and its height, in metres.
constexpr Vec2 FigureSize{1.8f, 2.1f};
/// What its name keeps from the screen's edges and from the buttons, as a share of the screen.
constexpr float ScreenMargin = 0.01f;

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

constexpr float StartDistance = 5.5f;
constexpr float StandDistance = 1;
/// How far the figure keeps from the line between the camera and the player: both bodies' half-widths, and more.
constexpr float SightClearance = 0.9f;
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

/// The line from the camera to the player, seen from above, as the figure's walk must keep clear of it: a band of
/// `SightClearance` on either side, round at the player's end. Points are measured from the player, in x along the
/// line away from the camera and in y to its right.
class SightLine {
public:
    SightLine(Vec3 eye, Vec3 player)
        : _player(player), _along(Normalized(Flat(player - eye))), _length(FlatDistance(player, eye)) {}

    Vec2 ToLocal(Vec3 p) const {
        const Vec3 offset = Flat(p - _player);
        return {Dot(offset, _along), Dot(offset, Right())};
    }
    Vec3 ToWorld(Vec2 local, float height) const {
        return WithY(_player + _along * local.x + Right() * local.y, height);
    }
    /// Within the band, by more than `slack`.
    bool Blocks(Vec2 local, float slack = 0) const {
        const float x = std::clamp(local.x, -_length, 0.0f);
        return Length(local - Vec2{x, 0}) < SightClearance - slack;
    }
    /// The nearest point of the band's edge.
    Vec2 Edge(Vec2 local) const {
        if (local.x <= 0) return {std::max(local.x, -_length), local.y < 0 ? -SightClearance : SightClearance};
        return Length(local) > 0 ? Normalized(local) * SightClearance : Vec2{SightClearance, 0};
    }
    /// How far along the band's edge a point of it lies: up its right side from the camera's end, round the player's
    /// end, and back down its left side. So a walk along the edge between two points never crosses the line.
    float Around(Vec2 edge) const {
        if (edge.x <= 0) return edge.y >= 0 ? edge.x : Pi * SightClearance - edge.x;
        return SightClearance * (Pi / 2 - std::atan2(edge.y, edge.x));
    }
    Vec2 EdgeAt(float around) const {
        if (around <= 0) return {around, SightClearance};
        if (around >= Pi * SightClearance) return {Pi * SightClearance - around, -SightClearance};
        const float angle = Pi / 2 - around / SightClearance;
        return Vec2{std::cos(angle), std::sin(angle)} * SightClearance;
    }

private:
    Vec3 Right() const { return Cross(Axis::Up, _along); }

    Vec3 _player;
    Vec3 _along;
    float _length;
};

/// The point `share` of the way along the straight walk from `from` to `to`, unless the walk crosses the line from
/// the camera to the player: then, where it would, it goes round the player's end of that line instead.
Vec3 WalkClearOfSight(Vec3 from, Vec3 to, float share, Vec3 player) {
    const Camera* camera = Camera::Main();
    const Vec3 straight = Lerp(from, to, share);
    if (!camera || FlatDistance(camera->Position(), player) < SamePlace) return straight;
    const SightLine sight(camera->Position(), player);
    const Vec2 a = sight.ToLocal(from);
    const Vec2 b = sight.ToLocal(to);
    const auto blocked = [&](float t) { return sight.Blocks(Lerp(a, b, t)); };

    // Where the walk enters the band and leaves it: the band is convex, so there is one stretch at most.
    constexpr int Samples = 32;
    constexpr int Halvings = 12;
    int first = -1, last = -1;
    for (int i = 0; i <= Samples; ++i) {
        if (!blocked(static_cast<float>(i) / Samples)) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return straight;
    const auto boundary = [&](float clear, float inside) {
        for (int i = 0; i < Halvings; ++i) (blocked((clear + inside) / 2) ? inside : clear) = (clear + inside) / 2;
        return inside;
    };
    const auto at = [](int sample) { return static_cast<float>(sample) / Samples; };
    const float enters = first == 0 ? 0 : boundary(at(first - 1), at(first));
    const float leaves = last == Samples ? 1 : boundary(at(last + 1), at(last));

    // The detour is walked at the pace of the rest: the share is of the whole bent walk's length.
    const float start = sight.Around(sight.Edge(Lerp(a, b, enters)));
    const float end = sight.Around(sight.Edge(Lerp(a, b, leaves)));
    const float straightLength = Length(b - a);
    const float before = straightLength * enters;
    const float detour = std::abs(end - start);
    const float after = straightLength * (1 - leaves);
    const float walked = share * (before + detour + after);
    const float height = Lerp(from.y, to.y, share);
    if (before > 0 && walked < before) return WithY(Lerp(from, to, enters * walked / before), height);
    if (after > 0 && walked > before + detour) {
        return WithY(Lerp(from, to, Lerp(leaves, 1, (walked - before - detour) / after)), height);
    }
    return sight.ToWorld(sight.EdgeAt(MoveTowards(start, end, std::max(walked - before, 0.0f))), height);
}

/// The touch buttons, in viewport shares of the screen.
std::vector<Rect> ButtonsInView() {
    const Vec2 screen = Ui::ScreenSize();
    std::vector<Rect> areas = TouchControls::ButtonAreas();
    if (screen.x <= 0 || screen.y <= 0) return {};
    for (Rect& area : areas)
        area = {area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y};
    return areas;
}

/// How far left a box must move on the screen to clear every button that it lies on.
float ClearOfButtons(Rect box, const std::vector<Rect>& buttons) {
    float moved = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (const Rect& button : buttons) {
            const Rect shifted{box.x - moved, box.y, box.width, box.height};
            if (shifted.Overlaps(button)) moved = box.x + box.width - button.x + ScreenMargin;
        }
    }
    return moved;
}

/// Metres across the view, at `depth`, for one share of the screen's width (x) and height (y).
Vec2 MetresPerShare(const Camera& camera, float depth) {
    return camera.HalfExtent(Camera::ScreenAspect) * (2 * depth);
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
    _name =
        Billboard::AddLabel(*_body, "tekst", NameAbove, {.text = "MOZAK", .characterSize = 0.06f, .color = NameColor});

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
    const Vec3 back = FlatDistance(player, spot) > SamePlace ? Normalized(Flat(player - spot)) : Axis::Back;
    const auto walk = [&](float share) {
        return WalkClearOfSight(spot + back * StartDistance, spot + back * StandDistance, share, player);
    };
    const Vec3 walked = walk(ShareBeforeButtons(walk, SmoothStep(_demoT / ArrivesAt)));
    Stand(Ground(walked), _demoT < ArrivesAt ? StepBob(_demoT) : 0, Clamp01(StartsOverAt - _demoT));
    if (FlatDistance(spot, _feet) > SamePlace) _body->SetYaw(YawOf(Flat(spot - _feet)));

    Mark(Above(spot, 0.9f), Above(spot, 1 + 0.05f * std::sin(3 * Clock::Time())),
         fmt::format("[{}]{}", keyName, pressing ? "  ✔" : ""), pressing ? PressedColor : KeyColor,
         pressing ? 1.4f : 1);
    Reach(pressing ? Clamp01((_demoT - PressesAt) / ReachSeconds) : 0);
    _prop->SetActive(false);
    if (pressing) ShowResult(thing, spot);
    KeepInView(player);
}

float CoachFigure::ShareBeforeButtons(const std::function<Vec3(float)>& walk, float share) {
    const Camera* camera = Camera::Main();
    const std::vector<Rect> buttons = ButtonsInView();
    if (!camera || buttons.empty()) return share;
    const auto behind = [&](float at) {
        const Vec3 feet = camera->ToViewport(walk(at));
        if (feet.z <= camera->nearPlane) return false;
        const Vec2 size = FigureSize / MetresPerShare(*camera, feet.z);
        const Rect box = Rect{feet.x - size.x / 2, feet.y, size.x, size.y}.Grown(2 * ScreenMargin);
        return std::ranges::any_of(buttons, [&](const Rect& button) { return box.Overlaps(button); });
    };
    // Where the walk would first take it behind one; from a start that is already there, it walks on, and is moved
    // aside as it goes.
    if (behind(0)) return share;
    constexpr int Samples = 24;
    constexpr int Halvings = 6;
    for (int i = 1; i <= Samples; ++i) {
        const float at = share * static_cast<float>(i) / Samples;
        if (!behind(at)) continue;
        float clear = share * static_cast<float>(i - 1) / Samples;
        float blocked = at;
        for (int step = 0; step < Halvings; ++step)
            (behind((clear + blocked) / 2) ? blocked : clear) = (clear + blocked) / 2;
        return clear;
    }
    return share;
}

std::optional<Rect> CoachFigure::BodyInView(const Camera& camera) const {
    Vec2 low{Infinity}, high{-Infinity};
    for (const Drawable* part : _body->GetAllInChildren<Drawable>()) {
        if (part == _name.Get()) continue;
        const Bounds bounds = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 seen = camera.ToViewport(bounds.Corner(corner));
            if (seen.z <= camera.nearPlane) return std::nullopt;
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
        }
    }
    if (low.x > high.x) return std::nullopt;
    return Rect::Between(low, high);
}

void CoachFigure::KeepInView(Vec3 player) {
    _name->Owner().SetLocalPosition(NameAbove);
    const Camera* camera = Camera::Main();
    if (!camera || !IsVisible()) return;
    const std::vector<Rect> buttons = ButtonsInView();

    // The figure moves left across the view, at its depth, and stays on the floor; but never into the line from the
    // camera to the player, which matters more.
    const SightLine sight(camera->Position(), player);
    for (int pass = 0; pass < 2; ++pass) {
        const std::optional<Rect> figure = BodyInView(*camera);
        const float moved = figure ? ClearOfButtons(*figure, buttons) : 0;
        if (moved <= 0) break;
        const float depth = camera->ToViewport(_body->Position()).z;
        const Vec3 leftward = -Flat(camera->Owner().Right()) * MetresPerShare(*camera, depth).x;
        float share = moved;
        constexpr float OnTheEdge = 0.01f;
        if (!sight.Blocks(sight.ToLocal(_feet), OnTheEdge)) {
            constexpr int Halvings = 8;
            float clear = 0;
            for (int step = 0; step < Halvings && sight.Blocks(sight.ToLocal(_feet + leftward * share)); ++step) {
                const float middle = (clear + share) / 2;
                (sight.Blocks(sight.ToLocal(_feet + leftward * middle)) ? share : clear) = middle;
            }
            if (sight.Blocks(sight.ToLocal(_feet + leftward * share))) share = clear;
        }
        const float bob = _body->Position().y - _feet.y;
        _feet = Ground(_feet + leftward * share);
        _body->SetPosition(Above(_feet, bob));
    }

    // The name stays whole on the screen, and then clear of the buttons, at its own depth; but only while the figure
    // itself is on the screen, as a name without its figure would be.
    const std::optional<Rect> figure = BodyInView(*camera);
    if (!figure || !figure->Overlaps({0, 0, 1, 1})) return;
    const Vec3 name = camera->ToViewport(_name->Owner().Position());
    if (name.z <= camera->nearPlane) return;
    const float scale = _body->LocalScale().x;
    const Vec2 size = _name->Extent() * scale / MetresPerShare(*camera, name.z) + 2 * ScreenMargin;
    Vec2 center{std::clamp(name.x, size.x / 2, std::max(1 - size.x / 2, size.x / 2)),
                std::clamp(name.y, size.y / 2, std::max(1 - size.y / 2, size.y / 2))};
    center.x -= ClearOfButtons(Rect::Around(center, size), buttons);
    center.x = std::max(center.x, size.x / 2);
    const Vec2 across = (center - 0.5f) * MetresPerShare(*camera, name.z);
    _name->Owner().SetPosition(camera->Position() + camera->Owner().Rotation() * Vec3{across.x, across.y, name.z});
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
    KeepInView(player);
}

}  // namespace mt
