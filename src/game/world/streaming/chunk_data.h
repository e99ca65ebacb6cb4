#pragma once

#include <memory>
#include <mutex>

#include "engine/graphics/texture.h"
#include "game/world/generation/ground_grid.h"
#include "game/world/generation/road_meshes.h"
#include "game/world/generation/scatter.h"

namespace mt {

class CollisionMesh;
struct WorldBudget;

/// Everything of a chunk that can be made away from the main thread, so that loading it only adds a few nodes.
struct ChunkData {
    std::shared_ptr<const GroundGrid> grid;
    TexturePtr groundTexture;
    MeshPtr coarseGround;   ///< Every second sample.
    MeshPtr distantGround;  ///< Every fourth.
    RoadMeshes roads;
    std::shared_ptr<const CollisionMesh> roadSolid;
    std::shared_ptr<const CollisionMesh> bridgeSolid;
    Scatter scatter;
    MeshPtr woodSilhouette;

    static ChunkData Compute(const WorldLayout& world, Cell cell, const WorldBudget& budget);
};

/// A chunk's ground at full detail, with its collider's search tree: too large to keep for every chunk and too slow to
/// make within a frame. A worker makes it as the player approaches; should he be faster, the first to ask makes it.
class FineGround {
public:
    struct Shapes {
        MeshPtr mesh;
        std::shared_ptr<const CollisionMesh> solid;
    };

    explicit FineGround(std::shared_ptr<const GroundGrid> grid) : _grid(std::move(grid)) {}

    /// Safe on any thread.
    const Shapes& Get();

private:
    std::shared_ptr<const GroundGrid> _grid;
    std::once_flag _made;
    Shapes _shapes;
};

}  // namespace mt
