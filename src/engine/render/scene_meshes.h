#pragma once

#include <deque>

#include "engine/render/draw_queue.h"
#include "engine/render/static_batches.h"
#include "engine/render/view.h"

namespace mt {

class InstancedRenderer;
class SkinnedRenderer;

/// Which meshes a pass draws.
enum class Selection { Visible, Casters, RestingCasters, MovingCasters };

/// All the meshes of the scene, gathered once for a picture and culled for each of its passes.
class SceneMeshes {
public:
    explicit SceneMeshes(Gpu& gpu) : _gpu(gpu) {}

    /// `camera` and the scene must stay as they are until the picture is done. See `Quality::detailBias`.
    void Gather(const View& camera, float detailBias);
    DrawQueue Cull(const View& view, Selection selection);

private:
    /// A mesh that is in no batch.
    struct Single {
        const MeshDrawable* drawable;
        Bounds bounds;
        bool resting = false;
        const SkinnedRenderer* skinned = nullptr;
        std::array<GLuint, 2> bent{};  ///< Its fine and its distant mesh, once skinned for this picture.
    };

    struct Pass {
        const View& view;
        Selection selection;
        DrawQueue queue;

        bool IsShadow() const { return selection != Selection::Visible; }
        bool Wants(Shadows shadows, bool resting) const;
    };

    void Cull(Pass& pass, StaticBatch& batch);
    void Cull(Pass& pass, Single& single);
    void Cull(Pass& pass, const InstancedRenderer& renderer);
    bool IsShadowUnseen(const Pass& pass, const Bounds& caster, bool resting) const;
    static bool IsBeyondLamp(const Pass& pass, float distance);
    bool IsTooSmall(const Pass& pass, float radius, float distance) const;
    bool UsesDistantMesh(const Pass& pass, const MeshDrawable& drawable, float radius, float distance) const;
    std::vector<Part> PartsOf(const Pass& pass, const MeshDrawable& drawable, bool distant, GLuint bent = 0);
    GLuint Skin(const SkinnedRenderer& renderer, const Mesh& mesh);

    Gpu& _gpu;
    const View* _camera = nullptr;
    float _detailBias = 1;
    StaticBatches _batcher;
    std::vector<StaticBatch*> _batches;
    std::vector<Single> _singles;
    std::deque<GlBuffer> _bentBuffers;
    size_t _bentBuffersUsed = 0;
};

}  // namespace mt
