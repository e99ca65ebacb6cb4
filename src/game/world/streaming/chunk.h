#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "game/world/streaming/chunk_data.h"
#include "game/world/streaming/chunk_flora.h"

namespace mt {

class MeshCollider;

/// One loaded cell of the world: its ground, water, roads and flora. The town props built beneath its node, and all
/// its meshes and textures, go when the node is destroyed.
class Chunk : public Component {
public:
    /// Chunks this many rings from the player have fine ground and are solid.
    static constexpr int SolidRings = 1;

    static Chunk& Create(Node& parent, ChunkData data);
    explicit Chunk(ChunkData data) : _data(std::move(data)) {}

    Cell Where() const { return _data.grid->Where(); }
    const Scatter& Growth() const { return _data.scatter; }
    bool IsSolid() const { return static_cast<bool>(_collider); }

    /// Chooses the ground for a chunk that many rings from the player.
    void SetRing(int ring);
    void ShowFlora(ChunkFlora::Look look) { _flora.Show(look); }

    /// Its town props have been handed to the town builder.
    bool propsQueued = false;

private:
    void OnAdded() override;

    void AddWater();
    void AddRoadPart(const MeshPtr& mesh, const MaterialPtr& material, std::shared_ptr<const CollisionMesh> solid = {});
    void PrepareFineGround();

    ChunkData _data;
    ChunkFlora _flora;
    std::shared_ptr<FineGround> _fineGround;  ///< Kept one ring farther out than it is used.
    Ref<MeshRenderer> _ground;
    Ref<MeshCollider> _collider;
};

}  // namespace mt
