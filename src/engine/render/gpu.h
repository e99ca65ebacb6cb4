#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/resources.h"
#include "engine/render/shaders.h"

namespace mt {

/// What all passes share. Every draw call goes through here, to be counted.
class Gpu {
public:
    explicit Gpu(void* (*findFunction)(const char*)) : device(findFunction) {}

    const Device device;
    ShaderLibrary shaders;
    Resources resources{device};
    FrameStats stats;

    /// From the bound vertex array and its 32-bit indices.
    void DrawTriangles(IndexRange range, int instances = 1);
    /// From the bound vertex array, four vertices to a quad.
    void DrawQuads(int first, int count);
    /// One triangle over the whole target.
    void DrawScreen();

private:
    GlVertexArray _noVertices;
    GlBuffer _quadIndices;
    int _indexedQuads = 0;
    int _unflushedTriangles = 0;
};

}  // namespace mt
