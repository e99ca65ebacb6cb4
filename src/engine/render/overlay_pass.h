#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/target.h"

namespace mt {

/// Draws the interface over the finished picture.
class OverlayPass {
public:
    explicit OverlayPass(Gpu& gpu);

    void Draw(const DrawList& list, const Destination& screen);

private:
    void DrawBatch(const DrawList::Batch& batch, Int2 screenSize);

    Gpu& _gpu;
    GlVertexArray _layout;
    GlBuffer _vertices;
};

}  // namespace mt
