/*
 * Turns computed `ChunkData` into a scene node with ground, water, roads and flora, then changes
 * the ground as the player comes and goes. `Create` hands the data over, `OnAdded` builds the
 * parts, and later calls of `SetRing` choose the ground mesh and add or remove the collider. The
 * fine ground is started on a worker one ring before it is needed, which gives it time to finish.
 */
#include "game/world/streaming/chunk.h"

#include <fmt/format.h>

#include "engine/base/tasks.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/geometry/mats.h"
#include "game/geometry/surface.h"
#include "game/world/generation/landscape.h"
#include "game/world/generation/terrain_mesh.h"

namespace mt {
namespace {

constexpr Color WaterColor{0.03f, 0.08f, 0.11f};
constexpr Color RoadPaint{0.85f, 0.85f, 0.8f};

MaterialPtr GroundMaterial(TexturePtr texture) {
    MaterialPtr material = Mats::Untextured(Colors::White, 0.06f);
    material->name = "teren";
    material->baseMap = std::move(texture);
    // The grain is optional; without that material the ground shows its painted texture alone.
    if (const MaterialPtr grain = LoadMaterial("Materijali/uzorak_tlo")) {
        material->grainMap = grain->baseMap;
        material->variation = grain->variation;
    }
    return material;
}

const MaterialPtr& LineMaterial() {
    static const MaterialPtr material = Share(Material{.name = "linije",
                                                       .blend = Blend::Alpha,
                                                       .baseColor = RoadPaint,
                                                       .baseMap = Share(RoadLineProfile(), {.repeats = false}),
                                                       .smoothness = 0.4f});
    return material;
}

}  // namespace

Chunk& Chunk::Create(Node& parent, ChunkData data) {
    // Read first, because moving `data` below leaves its grid pointer empty.
    const Cell cell = data.grid->Where();
    return parent.AddChild(fmt::format("Teren_{}_{}", cell.x, cell.z), FromGround(cell.Origin()))
        .Add<Chunk>(std::move(data));
}

void Chunk::OnAdded() {
    // A new chunk shows the coarsest ground and has no collider until `SetRing` is called.
    _ground = Owner().Add<MeshRenderer>(_data.distantGround, GroundMaterial(_data.groundTexture));
    Owner().Add<Surface>("trava");
    if (_data.grid->LowestHeight() < Landscape::SeaLevel && !Landscape::HubHole.Contains(Where().Center())) AddWater();
    AddRoadPart(_data.roads.surface, Mats::Get("asfalt"), _data.roadSolid);
    // No collision mesh is passed, so the lines are only drawn.
    AddRoadPart(_data.roads.lines, LineMaterial());
    AddRoadPart(_data.roads.bridges, Mats::Get("beton"), _data.bridgeSolid);
    _flora.Plant(Owner(), _data);
}

// With `SolidRings` at 1, rings 0 and 1 are fine and solid, ring 2 shows the coarse mesh while the
// fine one is prepared, and from ring 3 on the fine one is let go. Repeating a ring is cheap, so
// it can be called every frame.
void Chunk::SetRing(int ring) {
    if (ring <= SolidRings + 1) {
        PrepareFineGround();
    } else {
        // Drops only this chunk's share; a worker still busy with it holds its own.
        _fineGround.reset();
    }

    if (ring > SolidRings) {
        DestroyAndClear(_collider);
        _ground->mesh = ring == SolidRings + 1 ? _data.coarseGround : _data.distantGround;
    } else if (!_collider) {
        // Never null here, as the first branch has just prepared it. Waits if the worker is still
        // busy, or makes the ground on this thread if none has begun.
        const FineGround::Shapes& shapes = _fineGround->Get();
        _ground->mesh = shapes.mesh;
        _collider = Owner().Add<MeshCollider>(shapes.solid);
    }
}

void Chunk::AddWater() {
    auto& water = Owner().AddChild("voda").Add<MeshRenderer>(WaterMesh(), Mats::Solid(WaterColor, 0.94f, 0.15f));
    water.shadows = Shadows::Off;
}

void Chunk::AddRoadPart(const MeshPtr& mesh, const MaterialPtr& material, std::shared_ptr<const CollisionMesh> solid) {
    // A cell without this kind of road part has no mesh, and then gets no node either.
    if (!mesh) return;
    Node& part = Owner().AddChild(mesh->name);
    part.Add<MeshRenderer>(mesh, material).shadows = Shadows::Off;
    if (!solid) return;
    part.Add<MeshCollider>(std::move(solid));
    part.Add<Surface>("beton");
}

void Chunk::PrepareFineGround() {
    if (_fineGround) return;
    _fineGround = std::make_shared<FineGround>(_data.grid);
    // Captures the shared ground and not `this`, so the chunk may be destroyed while the worker
    // runs.
    Tasks::Run([ground = _fineGround] { ground->Get(); });
}

}  // namespace mt
