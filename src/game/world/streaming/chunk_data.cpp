/*
 * Computes what a chunk shows, and later its full-detail ground. `Compute` samples the layout into
 * one grid, from which the texture, the ground meshes and the scatter are made; `FineGround` can
 * read the same grid afterwards.
 */
#include "game/world/streaming/chunk_data.h"

#include "engine/physics/collision_mesh.h"
#include "game/world/generation/ground_painter.h"
#include "game/world/generation/terrain_mesh.h"
#include "game/world/streaming/tree_models.h"
#include "game/world/streaming/world_budget.h"

namespace mt {

ChunkData ChunkData::Compute(const WorldLayout& world, Cell cell, const WorldBudget& budget) {
    ChunkData data;
    data.grid = std::make_shared<GroundGrid>(world, cell);
    data.groundTexture = ShareForDrawing(PaintGround(*data.grid, budget.groundTexels), {.repeats = false});
    data.coarseGround = TerrainMesh(*data.grid, 2);
    data.distantGround = TerrainMesh(*data.grid, 4);
    data.roads = BuildRoadMeshes(world, cell);
    // A null solid stays null, and the chunk then adds no collider.
    if (data.roads.surface) data.roadSolid = CollisionMesh::From(*data.roads.surface);
    if (data.roads.bridges) data.bridgeSolid = CollisionMesh::From(*data.roads.bridges);
    data.scatter = ScatterOver(world, *data.grid, budget.treesPerChunk);
    data.woodSilhouette = WoodSilhouette(data.scatter.trees, FromGround(cell.Origin()));
    return data;
}

const FineGround::Shapes& FineGround::Get() {
    // Callers that arrive meanwhile wait for the first. The shapes do not change afterwards, so
    // the returned reference holds as long as this object. If the making throws, the next caller
    // tries again.
    std::call_once(_made, [this] {
        _shapes.mesh = TerrainMesh(*_grid, 1);
        _shapes.solid = CollisionMesh::From(*_shapes.mesh);
    });
    return _shapes;
}

}  // namespace mt
