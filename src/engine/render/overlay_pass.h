#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/target.h"

namespace mt {

/// Draws the interface over the finished picture. Plain quads share the draw of a picture next to them with the same
/// clip, so text on a panel takes one draw where it took one for each line and its backing.
class OverlayPass {
public:
    explicit OverlayPass(Gpu& gpu);

    void Draw(const DrawList& list, const Destination& screen);

private:
    /// Quads that are drawn at once: a run of batches with one clip and at most one texture.
    struct Run {
        const DrawList::Batch* first;
        const TexturePtr* texture;
        int quadCount;
    };

    void Upload(const DrawList& list);
    void DrawRun(const Run& run, Int2 screenSize);

    Gpu& _gpu;
    GlVertexArray _layout;
    GlBuffer _vertices;
    std::vector<DrawList::Vertex> _marked;  ///< The list's vertices, with plain quads marked for the shader.
};

}  // namespace mt
