#include "engine/render/gpu.h"

namespace mt {
namespace {

/// A software rasteriser sorts triangles on this thread and shades on others, which only start at a flush. Flushing
/// this often has both at work at once.
constexpr int TrianglesPerFlush = 15000;

}  // namespace

void Gpu::DrawTriangles(IndexRange range, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, BufferOffset(range.first * sizeof(uint32_t)),
                            instances);
    const int triangles = range.count / 3 * instances;
    ++stats.drawCalls;
    stats.triangles += triangles;
    if (device.isSoftware && (_unflushedTriangles += triangles) > TrianglesPerFlush) {
        _unflushedTriangles = 0;
        glFlush();
    }
}

void Gpu::DrawQuads(int first, int count) {
    constexpr std::array<uint32_t, 6> Corners{0, 1, 2, 0, 2, 3};
    constexpr int PerQuad = Corners.size();
    if (count == 0) return;
    if (first + count > _indexedQuads) {
        _indexedQuads = 2 * (first + count);
        Mesh::Indices indices(static_cast<size_t>(_indexedQuads) * PerQuad);
        for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i / PerQuad * 4 + Corners[i % PerQuad];
        Upload(GL_ELEMENT_ARRAY_BUFFER, _quadIndices, indices, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    DrawTriangles({first * PerQuad, count * PerQuad});
}

void Gpu::DrawScreen() {
    glBindVertexArray(_noVertices);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

}  // namespace mt
