#pragma once

#include <optional>
#include <unordered_map>

#include "engine/graphics/mesh_renderer.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/signature.h"

namespace mt {

/// The resting submeshes of one material in one cell of space, as one mesh.
class StaticBatch {
public:
    const Material* material = nullptr;
    bool castsShadows = false;
    Bounds bounds;
    Vec3 origin;  ///< Of the merged mesh.

    /// Merges the members, unless they are those of last time.
    const GpuMesh& Merged();
    /// The part of the merged mesh that is left without the flat strips (frames, ledges, the edges of boards) that are
    /// narrower than this many metres. Most of a city's triangles are such, and far away they would only flicker.
    IndexRange WiderThan(float width) const;

private:
    friend class StaticBatches;

    struct Member {
        const MeshRenderer* renderer;
        size_t submesh;
    };

    std::vector<Member> _members;
    Signature _signature;
    Signature _mergedSignature;
    std::optional<GpuMesh> _merged;
};

/// Sorts mesh renderers into batches, anew for each picture. Nothing has to tell it of a change: a batch whose members
/// turn out different is merged again when it is next seen.
class StaticBatches {
public:
    void Begin();
    /// False for a renderer that has to be drawn by itself.
    bool TryAdd(const MeshRenderer& renderer, const MeshRenderer::Placement& placement);
    /// Frees the batches that have no members left, and returns the others.
    std::vector<StaticBatch*> Finish();

private:
    std::unordered_map<uint64_t, StaticBatch> _batches;
};

}  // namespace mt
