/*
 * Builds one house from a town lot: the shell, roof and window helpers add their parts to a single
 * ProcMesh, which is then built onto a new child node together with a box collider and a surface.
 * The helpers work in that node's own space, with the ground at y 0 and the front at +z. They
 * share the eaves height and the roof's rise, and some heights, such as the walls' centre and the
 * chimney's, are plain numbers that have to be moved along with those.
 */
#include "game/world/streaming/village_house.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/geometry/mats.h"
#include "game/geometry/proc_mesh.h"
#include "game/geometry/surface.h"
#include "game/world/generation/town.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr std::array WallMaterials{"zid", "cigla", "zid", "beton"};
constexpr std::array RoofColors{Color{0.45f, 0.14f, 0.09f}, Color{0.25f, 0.22f, 0.22f}};
constexpr Color LitPane{1, 0.78f, 0.42f};
constexpr Color DarkPane{0.05f, 0.06f, 0.08f};
constexpr float Eaves = 3.2f;
constexpr float RoofRise = 1.8f;
constexpr float WindowHeight = 1.8f;
constexpr float OutOfWall = 0.03f;

/// A face of the house spans its texture once, which would make a brick a metre long.
const MaterialPtr& WallMaterial(int style) {
    // Houses of one style share one material. The tiling is set on a copy, so the material that
    // Mats hands out keeps its own. The style indexes the array unchecked, so it has to be from 0
    // to 3.
    static std::array<MaterialPtr, WallMaterials.size()> walls;
    MaterialPtr& wall = walls[style];
    if (!wall) {
        wall = Copy(Mats::Get(WallMaterials[style]));
        wall->tiling = {3, 1.2f};
    }
    return wall;
}

void AddShell(ProcMesh& mesh, const TownProp& lot) {
    const MaterialPtr& wall = WallMaterial(lot.style);
    const float width = lot.size.x;
    const float length = lot.size.z;
    // The footing reaches from 1.4 below the ground to 0.2 above it, where the walls begin; they
    // end at 3.2, the eaves.
    mesh.Box(Mats::Get("beton_tamni"), {0, -0.6f, 0}, {width + 0.3f, 1.6f, length + 0.3f});
    mesh.Box(wall, {0, 1.7f, 0}, {width, 3, length});
    // The gables are the ends of a prism that stands on an edge, with its lower half inside the walls.
    const auto gable = [&](float z) { return ProcMesh::Station{z, Eaves - RoofRise, Eaves + RoofRise, width / 2}; };
    // The prism spans heights 1.4 to 5 and is as wide as the house halfway up, at the eaves. Its
    // ends are drawn in by 0.02 so that they do not coincide with the wall's faces.
    mesh.Loft(wall, {gable(0.02f - length / 2), gable(length / 2 - 0.02f)}, 4, 2);
    mesh.Box(Mats::Get("drvo"), {0, 1.2f, length / 2 + OutOfWall}, {1, 2, 0.06f});
}

void AddRoof(ProcMesh& mesh, const TownProp& lot) {
    const MaterialPtr& tiles = Mats::Patterned(Mats::Solid(RoofColors[lot.style % 2]), "crijep");
    const float run = lot.size.x / 2;
    const float pitch = Degrees(std::atan2(RoofRise, run));
    // The slab is as long as the slope plus 0.5, which leaves 0.25 over at the eaves and at the
    // ridge. For a house 8 wide, run is 4, the pitch about 24 degrees and the slab about 4.89.
    const Vec3 slab(std::hypot(run, RoofRise) + 0.5f, 0.15f, lot.size.z + 0.6f);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Box(tiles, {side * run / 2, Eaves + RoofRise / 2, 0}, slab, Euler(0, 0, -side * pitch));
    }
    mesh.Box(Mats::Get("cigla"), {run / 2, 5.2f, 0.2f * lot.size.z}, {0.5f, 1.4f, 0.5f});
}

/// About one in four is lit.
void AddWindows(ProcMesh& mesh, const TownProp& lot) {
    const float width = lot.size.x;
    const float front = lot.size.z / 2 + OutOfWall;
    const float side = width / 2 + OutOfWall;
    const std::array places{Vec2(-0.3f * width, front),
                            Vec2(0.3f * width, front),
                            Vec2(-0.25f * width, -front),
                            Vec2(0.25f * width, -front),
                            Vec2(side, 0),
                            Vec2(-side, 0)};
    // Each window looks at the two lowest bits and then drops one, so neighbours share a bit. A
    // hash ending in 0001000 lights the first two, leaves the next two dark and lights the last
    // two.
    std::uint32_t lights = WNoise::Hash(static_cast<int>(lot.p.x), static_cast<int>(lot.p.z), 9);
    for (const Vec2& place : places) {
        const MaterialPtr& pane = (lights & 3) == 0 ? Mats::Patterned(Mats::Solid(LitPane, 0.6f, 0, true), "sobe")
                                                    : Mats::Solid(DarkPane, 0.9f, 0.2f);
        // The y of a place holds its z. Only the side windows have exactly 0 there, and their
        // panes are thin along x instead of z.
        const bool inSideWall = place.y == 0;
        mesh.Box(pane, FromGround(place, WindowHeight), inSideWall ? Vec3(0.05f, 1, 1) : Vec3(1, 1, 0.05f));
        lights >>= 1;
    }
}

}  // namespace

void BuildVillageHouse(Node& site, const TownProp& lot) {
    Node& house = site.AddChild("kuca", lot.p, YawRotation(lot.rot));
    ProcMesh mesh;
    AddShell(mesh, lot);
    AddRoof(mesh, lot);
    AddWindows(mesh, lot);
    mesh.Build("kuca_mesh", house);
    // The collider runs from the ground to 3.4, just above the eaves, so the roof's upper part and
    // the chimney are not covered.
    house.Add<BoxCollider>(WithY(lot.size, 3.4f), Vec3(0, 1.7f, 0));
    house.Add<Surface>("beton");
}

}  // namespace mt
