/*
 * Builds a place's entrance and passes the player on to Interior. Create fixes the door's kind,
 * name and seed, and Interact hands the same three to Interior::Enter each time, along with a spot
 * and a heading for the way back.
 */
#include "game/places/interiors/enter_door.h"

#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/geometry/mats.h"
#include "game/geometry/proc_mesh.h"
#include "game/geometry/sign.h"
#include "game/places/interiors/interior.h"
#include "game/places/interiors/poi.h"

namespace mt {
namespace {

constexpr float HandleHeight = 1.1f;
constexpr float Doorstep = 1.3f;  ///< How far in front of the door one comes out.

// Modelled around the node's origin with the outer side at positive z. The leaf stands 0.035 m
// proud of the frame and the strip down its middle a little further, so their front faces do not
// coincide.
void BuildDoor(Node& door, PlaceKind kind) {
    const MaterialPtr frame = Mats::Solid({0.12f, 0.12f, 0.13f}, 0.5f, 0.4f);
    const MaterialPtr leaf = IsHome(kind) ? Mats::Solid({0.3f, 0.18f, 0.1f})
                                          : Mats::Patterned(Mats::Solid({0.9f, 0.75f, 0.45f}, 0.9f, 0, true), "vrata");
    ProcMesh mesh;
    mesh.Box(frame, {0, 1.25f, -0.02f}, {1.9f, 2.6f, 0.14f});
    mesh.Box(leaf, {0, 1.2f, 0.06f}, {1.5f, 2.3f, 0.05f});
    mesh.Box(frame, {0, 1.2f, 0.09f}, {0.06f, 2.3f, 0.02f});
    mesh.Box(Mats::Solid({1, 0.9f, 0.7f}, 0.6f, 0, true), {0, 2.75f, 0.2f}, {0.5f, 0.08f, 0.25f});  // lamp
    mesh.Build("vrata_mesh", door, false);
}

/// The map's colour, but brighter for the two kinds that would look dull at night.
Color SignColor(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Prodavnica: return {1, 0.9f, 0.4f};
        case PlaceKind::Kladionica: return {0.3f, 1, 0.4f};
        default: return Poi::Col(kind);
    }
}

/// A long name gets smaller letters.
void BuildSign(Node& door, PlaceKind kind, std::string_view name) {
    // Counting at least 8 letters keeps an empty name from dividing by zero. Up to 14 letters the
    // size stays at its cap of 0.05; 24 letters give 0.432 / 24 + 0.02 = 0.038.
    const auto letters = static_cast<float>(std::max(Text::Length(name), 8));
    Signs::Add(door, {.text = Text::Upper(name),
                      .position = {0, 3.3f, 0.25f},
                      .color = SignColor(kind),
                      .size = std::min(0.05f, 0.432f / letters + 0.02f),
                      .name = "natpis_ulaza"});
}

}  // namespace

EnterDoor& EnterDoor::Create(Node& parent, Vec3 position, float yaw, PlaceKind kind, std::string_view name, int seed,
                             bool visual) {
    Node& node = parent.AddChild(fmt::format("vrata_{}", name));
    node.SetPose(position, YawRotation(yaw));
    EnterDoor& door = node.Add<EnterDoor>();
    door.kind = kind;
    door.placeName = name;
    door.seed = seed;
    // A home gets a door but no sign. Without visual neither is built, and the node still works as
    // a point to use.
    if (visual) BuildDoor(node, kind);
    if (visual && !IsHome(kind)) BuildSign(node, kind, name);
    return door;
}

std::string EnterDoor::Prompt() const {
    if (kind == PlaceKind::Kuca) return "Uđi u kuću";
    return kind == PlaceKind::Stan ? "Uđi u zgradu" : "Uđi: " + placeName;
}

Vec3 EnterDoor::Point() const {
    return Above(Position(), HandleHeight);
}

void EnterDoor::Interact(PlayerController& player) {
    // The spot lies 1.3 m out along the door's forward axis and the heading is the door's own, so
    // the player comes out with the door behind them.
    Interior::Enter(kind, placeName, seed, Position() + Owner().Forward() * Doorstep, Owner().Yaw(), player);
}

void ExitDoor::Interact(PlayerController& player) {
    Interior::Exit(player);
}

}  // namespace mt
