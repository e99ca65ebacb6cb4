/*
 * Puts together the solid things of the world, from single boxes to buildings, trees, rocks and
 * fences, as nodes under one root. Nearly everything comes down to `Box` and `Cylinder`, which add
 * a node stretched to size, its mesh and material and, if wanted, a collider with a surface.
 * Buildings and rocks are also entered in a site plan that is shared by all builders and outlives
 * them, and a rock asks it for room before it is placed. `ResetRegistry` empties that plan and
 * belongs before a world is built anew.
 */
#include "game/geometry/builder.h"

#include <map>

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/core/settings/settings.h"
#include "game/geometry/box_faces.h"
#include "game/geometry/facade.h"
#include "game/geometry/flicker.h"
#include "game/geometry/foliage.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/geometry/rock_mesh.h"
#include "game/geometry/site_plan.h"

namespace mt {
namespace {

/// Texture repeats per metre. Other materials stretch once over each face.
const std::map<std::string_view, float> TexScale{
    {"cigla", 0.45f}, {"beton", 0.22f}, {"beton_tamni", 0.25f}, {"zid", 0.25f},   {"asfalt", 0.18f}, {"lim", 0.35f},
    {"rdja", 0.4f},   {"drvo", 0.7f},   {"trava", 0.12f},       {"zemlja", 0.2f}, {"kamen", 0.5f},
};

// Both gains apply to every `PointLight`: a range of 12 becomes 13.8.
constexpr float LightIntensityGain = 2.5f;
constexpr float LightRangeGain = 1.15f;
constexpr int LeastQualityForLampShadows = 2;
constexpr Color LampColor{1, 0.78f, 0.5f};
constexpr float FloorThickness = 0.04f;
constexpr float FencePostSpacing = 3;

SitePlan site;

/// The unit cube, mapped for being stretched to `size`.
MeshPtr BlockMesh(Vec3 size, std::string_view material) {
    // The cube keeps its unit size because the node's scale stretches it. Only the texture
    // coordinates use the real size, so that bricks do not stretch with the wall: "cigla" on a
    // face 4 m wide runs from -0.9 to 0.9, which is 1.8 repeats.
    const auto repeats = TexScale.find(material);
    if (repeats == TexScale.end()) return Primitives::MeshOf(Shape::Cube);
    Mesh mesh;
    AppendBox(mesh, {}, Vec3{1}, [&](const BoxFace& face, Vec2 corner) {
        const Vec3 point = face.Corner(corner, size);
        return Vec2{Dot(point, glm::abs(face.across)), Dot(point, face.up)} * repeats->second;
    });
    return Share(std::move(mesh));
}

// Made on first use and then shared by all rocks of that shape, whose nodes bring their own scale.
// `shape` must be at least 0 and below `RockMesh::Count`.
std::shared_ptr<const CollisionMesh> RockCollision(int shape) {
    static std::array<std::shared_ptr<const CollisionMesh>, RockMesh::Count> shapes;
    if (!shapes[shape]) shapes[shape] = CollisionMesh::From(*RockMesh::Get(shape));
    return shapes[shape];
}

}  // namespace

Builder::Builder(Node& root) : _root(root) {}

// A parent that was destroyed in the meantime counts as none, and the root takes its place.
Node& Builder::ParentOr(Node* parent) const {
    return parent && !parent->IsDestroyed() ? *parent : Root();
}

Node& Builder::Box(Vec3 center, Vec3 size, std::string_view material, const BoxOptions& options) {
    Node& block = ParentOr(options.parent).AddChild(material, center, YawRotation(options.yaw), size);
    block.Add<MeshRenderer>(BlockMesh(size, material), Mats::Get(material));
    if (options.collide) {
        block.Add<BoxCollider>();
        block.Add<Surface>(options.surface);
    }
    return block;
}

Node& Builder::Trim(Vec3 center, Vec3 size, std::string_view material, float yaw) {
    return Box(center, size, material, {.collide = false, .yaw = yaw});
}

// The cylinder mesh is one unit across but two high, hence the full diameter and half the height
// in the scale.
Node& Builder::Cylinder(Vec3 center, float radius, float height, std::string_view material, bool collide,
                        Node* parent) {
    Node& block = Primitives::Add(ParentOr(parent), material, Shape::Cylinder, Mats::Get(material), center,
                                  {2 * radius, height / 2, 2 * radius});
    if (collide) {
        block.Add<CylinderCollider>();
        block.Add<Surface>("metal");
    }
    return block;
}

// Builds the wall from boxes around its openings. A wall 10 long and 3 high with an opening from 4
// to 6, bottom 1 and top 2, gets full pieces from 0 to 4 and from 6 to 10, and between them one
// piece from 0 to 1 and one from 2 to 3. `start` is on the middle line of the wall, at its foot.
void Builder::Wall(Vec3 start, float length, float height, bool alongX, std::string_view material, Openings openings,
                   float thickness) {
    // Pieces are worked out as if the wall ran along x; for one along z, x and z change places.
    const auto oriented = [&](Vec3 v) { return alongX ? v : Vec3{v.z, v.y, v.x}; };
    const auto piece = [&](float from, float to, float bottom, float top) {
        // Drops pieces with no extent, such as the one below a door whose bottom is 0 or the one
        // between two openings that touch.
        if (to <= from || top <= bottom) return;
        Box(start + oriented({(from + to) / 2, (bottom + top) / 2, 0}), oriented({to - from, top - bottom, thickness}),
            material);
    };
    // The cursor moves from the start of the wall to its end, so the openings must come in that
    // order.
    std::ranges::stable_sort(openings, {}, &Opening::center);
    float cursor = 0;
    for (const Opening& opening : openings) {
        piece(cursor, opening.Left(), 0, height);
        piece(opening.Left(), opening.Right(), 0, opening.bottom);
        piece(opening.Left(), opening.Right(), opening.top, height);
        cursor = opening.Right();
    }
    piece(cursor, length, 0, height);
}

// The walls stand astride the edges of the plan, north at `z0` and west at `x0`. The roof reaches
// `WallThickness` past the plan on each side to cover them.
void Builder::Building(const BuildingPlan& plan) {
    site.AddBuilding(plan.Footprint());
    Wall({plan.x0, 0, plan.z0}, plan.Width(), plan.height, true, plan.material, plan.north);
    Wall({plan.x0, 0, plan.z1}, plan.Width(), plan.height, true, plan.material, plan.south);
    Wall({plan.x0, 0, plan.z0}, plan.Depth(), plan.height, false, plan.material, plan.west);
    Wall({plan.x1, 0, plan.z0}, plan.Depth(), plan.height, false, plan.material, plan.east);
    if (plan.roof) {
        Box(Above(plan.Center(), plan.height + RoofThickness / 2),
            {plan.Width() + 2 * WallThickness, RoofThickness, plan.Depth() + 2 * WallThickness}, "beton_tamni");
    }
    // Raised by half its thickness, so that the slab rests on height 0.
    Box(Above(plan.Center(), FloorThickness / 2), {plan.Width(), FloorThickness, plan.Depth()}, "beton_tamni");
    Facade::Build(*this, plan);
}

// The quality setting is read when the light is made; below the least quality the wish for shadows
// is ignored.
Light& Builder::PointLight(Vec3 position, Color color, float intensity, float range, bool shadows) {
    const LightSettings settings{.color = color,
                                 .intensity = intensity * LightIntensityGain,
                                 .range = range * LightRangeGain,
                                 .castsShadows = shadows && Settings::Quality >= LeastQualityForLampShadows};
    return Root().AddChild("svjetlo", position).Add<Light>(settings);
}

void Builder::Crate(Vec3 position, float edge, float yaw) {
    Box(Above(position, edge / 2), Vec3{edge}, "drvo", {.yaw = yaw});
}

void Builder::Barrel(Vec3 position, std::string_view material) {
    Cylinder(Above(position, 0.45f), 0.32f, 0.9f, material);
}

// The trunk fills the lower half of the height. Three clumps sit at 0.55, 0.70 and 0.85 of it and
// narrow from 2.6 to 2.0 to 1.4; in a tree 6 m high their centres are at 3.3, 4.2 and 5.1 m. Each
// clump takes two random draws, x before z.
void Builder::Tree(Vec3 position, float height) {
    Cylinder(Above(position, height / 4), 0.2f, height / 2, "kora");
    for (int tier = 0; tier < 3; ++tier) {
        const float x = Random::Range(-0.4f, 0.4f);
        const float z = Random::Range(-0.4f, 0.4f);
        const float width = 2.6f - 0.6f * tier;
        const Vec3 center = position + Vec3{x, (0.55f + 0.15f * tier) * height, z};
        // Turned by its offset, so that no two look alike and no draw is spent on it.
        Root()
            .AddChild("lisce", center, YawRotation(450 * x), {width, 0.8f * width, width})
            .Add<MeshRenderer>(Foliage::Clump(), Mats::Get("lisce"));
    }
}

void Builder::Rock(Vec3 position, float scale) {
    const float radius = 1.5f * scale;
    // Tested before the random draws, so a rock that finds no room spends none.
    if (!site.HasRoomForRock(ToGround(position), radius)) return;
    const float yaw = Random::Range(0, 360);
    const int shape = Random::RangeInt(0, RockMesh::Count);
    Node& rock =
        Root().AddChild("kamen", Above(position, 0.15f * scale), YawRotation(yaw), Vec3{1.3f, 1, 1.1f} * scale);
    rock.Add<MeshRenderer>(RockMesh::Get(shape), Mats::Get("kamen"));
    rock.Add<MeshCollider>(RockCollision(shape));
    rock.Add<Surface>();
    site.AddRock(rock, ToGround(position), radius);
}

// The arm and the lamp head reach out along x, and the light hangs a quarter of a metre below the
// middle of the head. Only the post can be bumped into.
Light& Builder::LampPost(Vec3 position, float intensity, bool flicker) {
    Cylinder(Above(position, 2.5f), 0.08f, 5, "metal_tamni");
    Trim(position + Vec3{0.5f, 4.95f, 0}, {1.1f, 0.1f, 0.2f}, "metal_tamni");
    Trim(position + Vec3{0.9f, 4.85f, 0}, {0.35f, 0.08f, 0.2f}, "svjetlo");
    Light& light = PointLight(position + Vec3{0.9f, 4.6f, 0}, LampColor, intensity, 12);
    if (flicker) light.Owner().Add<Flicker>();
    return light;
}

// Posts stand at even distances: 10 m gives three spans and four posts 3.33 m apart. Even the
// shortest fence has one span, which also keeps the division below from being by zero. Panel and
// rail are not turned but lie along x or z, whichever the ends differ in more, so a fence should
// follow one of these axes.
void Builder::Fence(Vec3 from, Vec3 to, float height) {
    const float length = Distance(from, to);
    const int spans = std::max(1, FloorToInt(length / FencePostSpacing));
    for (int i = 0; i <= spans; ++i) {
        Trim(Above(Lerp(from, to, static_cast<float>(i) / spans), height / 2), {0.08f, height, 0.08f}, "metal_tamni");
    }
    const Vec3 middle = (from + to) * 0.5f;
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
    const auto fullLength = [&](float tall, float thick) {
        return alongX ? Vec3{length, tall, thick} : Vec3{thick, tall, length};
    };
    Node& panel = Box(Above(middle, height / 2), fullLength(height, 0.05f), "ograda", {.surface = "metal"});
    // The wire is woven for a panel one metre square, and a fence may run for hundreds.
    const MaterialPtr wire = Copy(Mats::Get("ograda"));
    // Done on a copy, because the tiling fits this fence alone: a panel 12 m long and 2 m high
    // multiplies it by 12 and 2.
    wire->tiling *= Vec2{length, height};
    panel.Get<MeshRenderer>()->SetMaterial(wire);
    Trim(Above(middle, height + 0.1f), fullLength(0.04f, 0.04f), "rdja");
}

Node& Builder::Car(Vec3 position, float yaw, std::string_view material, int type) {
    return Vehicles::Build(*this, position, yaw, material, type);
}

void Builder::ResetRegistry() {
    site = {};
}

}  // namespace mt
