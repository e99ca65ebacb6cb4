/*
 * Builds a room under a given node from its kind's row in `Plans`. `Room::Build` puts up the
 * shell, windows, lamps and exit, then hands the `Room` with its helpers to the row's furnishing
 * function. That `Room` lives only until `Build` returns, while the nodes under the root remain,
 * so a callback left on them must not hold a reference to it.
 */
#include "game/places/interiors/room.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"

namespace mt {
namespace {

constexpr float SlabThickness = 0.2f;
constexpr int CaptionFontSize = 48;

struct RoomPlan {
    void (*furnish)(Room&);
    float width, depth;
    float height = 3.2f;
    std::string_view floor = "beton";  ///< Both its material and its sound.
    std::string_view walls = "zid";
    Color light{1, 0.85f, 0.65f};
};

/// In the order of `PlaceKind`.
constexpr RoomPlan Plans[] = {
    {.furnish = Furnish::Home, .width = 11, .depth = 9, .floor = "drvo"},
    {.furnish = Furnish::Home, .width = 10, .depth = 8, .floor = "drvo"},
    {.furnish = Furnish::Shop, .width = 14, .depth = 11},
    {.furnish = Furnish::Bookie, .width = 12, .depth = 10, .light = {0.85f, 0.95f, 1}},
    {.furnish = Furnish::Cafe, .width = 14, .depth = 11, .floor = "drvo", .walls = "cigla"},
    {.furnish = Furnish::Dealer, .width = 22, .depth = 16, .height = 6},
    {.furnish = Furnish::School, .width = 12, .depth = 10},
    {.furnish = Furnish::Hotel, .width = 15, .depth = 11},
    {.furnish = Furnish::Station, .width = 14, .depth = 10},
    {.furnish = Furnish::Agency, .width = 12, .depth = 10},
};
// Catches a kind added at the end without a plan, but not rows in the wrong order, which would
// give a place another's room, as `Build` indexes by the enum's value.
static_assert(std::size(Plans) == static_cast<size_t>(PlaceKind::Agencija) + 1);

void Paint(Node& block, const MaterialPtr& material) {
    block.Get<MeshRenderer>()->SetMaterial(material);
}

/// The town by night, or dark glass without that picture.
MaterialPtr WindowMaterial() {
    const MaterialPtr view = LoadMaterial("Materijali/nocni_pogled");
    return view ? view : Mats::Solid({0.03f, 0.05f, 0.09f}, 0.95f, 0.2f);
}

void BuildShell(Room& room, const RoomPlan& plan) {
    Builder& b = room.builder;
    const Vec3 slab{plan.width + 2 * WallThickness, SlabThickness, plan.depth + 2 * WallThickness};
    // Centred half its thickness below zero, so its top, the floor walked on, is at y = 0. The
    // ceiling's underside is at `plan.height` in the same way.
    b.Box({0, -SlabThickness / 2, 0}, slab, plan.floor, {.surface = plan.floor});
    b.Box({0, plan.height + SlabThickness / 2, 0}, slab, "beton");
    for (const float side : {-1.0f, 1.0f}) {
        const float y = plan.height / 2;
        // The walls stand outside the plan's measure, with their inner faces at `hd` and `hw`.
        // This pair is as long as the slab and closes the corners; the side pair fits between.
        b.Box({0, y, side * (room.hd + WallThickness / 2)}, {slab.x, plan.height, WallThickness}, plan.walls);
        b.Box({side * (room.hw + WallThickness / 2), y, 0}, {WallThickness, plan.height, plan.depth}, plan.walls);
    }
}

void BuildWindowsAndLamps(Room& room, const RoomPlan& plan) {
    Builder& b = room.builder;
    for (const float side : {-1.0f, 1.0f}) {
        // The pane is 0.04 deep and centred 0.01 before the wall's face, so 0.03 of it stands out.
        // In a room 11 wide the two are at x = -3.3 and 3.3.
        Primitives::Add(room.Root(), "prozor", Shape::Cube, WindowMaterial(),
                        {side * 0.3f * plan.width, 1.7f, room.hd - 0.01f}, {1.4f, 1.2f, 0.04f});
        const float x = side * 0.22f * plan.width;
        // The range grows with the longer side: a room of 22 by 16 gets 19.8.
        b.PointLight({x, plan.height - 0.4f, 0}, plan.light, 2.6f, 0.9f * std::max(plan.width, plan.depth));
        b.Trim({x, plan.height - 0.05f, 0}, {0.8f, 0.06f, 0.8f}, "svjetlo");
    }
}

void BuildExit(Room& room) {
    room.builder.Trim({0, 1.15f, 0.02f - room.hd}, {1.4f, 2.3f, 0.08f}, "drvo");
    // The panel above is only trim; leaving is done by this node, half a unit in from the wall.
    room.Root().AddChild("izlaz", {0, 0, 0.5f - room.hd}).Add<ExitDoor>();
}

}  // namespace

std::string Person::Title(std::string_view role, std::string_view feminineEnding) const {
    return fmt::format("{} ({}{})", name, role, female ? feminineEnding : "");
}

Vec3 Room::Build(Node& root, PlaceKind kind, const std::string& name, int seed) {
    const RoomPlan& plan = Plans[static_cast<size_t>(kind)];
    Room room{Builder(root), SeededRandom(seed), name, seed, plan.width / 2, plan.depth / 2};
    BuildShell(room, plan);
    BuildWindowsAndLamps(room, plan);
    BuildExit(room);
    plan.furnish(room);
    // Stands him 1.6 in from the entrance wall: for a depth of 9, `hd` is 4.5 and the local z is
    // -2.9.
    return root.ToWorld({0, 0.1f, 1.6f - room.hd});
}

void Room::Furniture(Vec3 center, Vec3 size, Color color) {
    Paint(builder.Box(center, size, "drvo"), Mats::Solid(color));
}

void Room::Decor(Vec3 center, Vec3 size, Color color, float smoothness) {
    Paint(builder.Trim(center, size, "drvo"), Mats::Solid(color, smoothness));
}

void Room::Screen(Vec3 center, Vec3 size, Color color) {
    const MaterialPtr& glass = Mats::Patterned(Mats::Solid(color, 0.9f, 0, true), "ekran");
    Primitives::Add(Root(), "zaslon", Shape::Cube, glass, center, size);
}

void Room::Caption(const SignPlan& plan) {
    Signs::Add(Root(), plan).fontSize = CaptionFontSize;
}

void Room::UsePoint(std::string_view uid, Vec3 position, std::string_view prompt, Clerk::Talk action) {
    Usable::Create(Root(), uid, position, prompt, [action = std::move(action)](PlayerController& player) {
        action(player);
        return false;
    });
}

Person Room::DrawPerson(double chanceOfWoman) {
    // The sex is drawn first, then the name from the matching list. An extra draw, or a changed
    // order, would alter what the same seed gives from there on.
    const bool female = random.NextUnit() < chanceOfWoman;
    const auto& names = female ? Interior::FemaleNames : Interior::MaleNames;
    return {random.Pick(names), female};
}

Clerk& Room::AddClerk(const ClerkPlan& plan) {
    Clerk& clerk =
        Clerk::Create(Root(), Root().ToWorld(plan.position), plan.yaw, plan.title, plan.prompt, plan.talk, plan.female);
    clerk.marker = plan.marker;
    return clerk;
}

void Room::AddGuest(Vec3 position, bool female, std::span<const std::string_view> lines) {
    // Uses the shared `Random` when he is spoken to, not the room's seeded one, so talking leaves
    // the seed's sequence alone. It holds a view of the lines, not a copy.
    const auto chat = [lines](PlayerController&) { GameState::Say(std::string(Random::Pick(lines))); };
    AddClerk({.position = position, .prompt = "Razgovaraj", .talk = chat, .female = female}).chatting = true;
}

}  // namespace mt
