#pragma once

#include "engine/graphics/effect.h"
#include "engine/render/gpu.h"
#include "engine/render/view.h"

namespace mt {

/// The quads of all the effects in view, in one buffer.
class EffectQueue {
public:
    struct Draw {
        const Material* material;
        float distance;
        int firstQuad;
        int quadCount;
        bool outdoorsOnly;
    };

    explicit EffectQueue(Gpu& gpu);

    /// Returns the draws, from far to near.
    std::vector<Draw> Load(const View& view);
    void Submit(const Draw& draw);

private:
    Gpu& _gpu;
    GlVertexArray _layout;
    GlBuffer _vertices;
    std::vector<EffectQuad> _quads;
};

/// A material's emission as the shaders take it: in w, whether it hides what lies behind it.
Vec4 PackedEmission(const Material& material);

}  // namespace mt
