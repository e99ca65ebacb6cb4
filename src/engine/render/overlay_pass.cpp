#include "engine/render/overlay_pass.h"

namespace mt {

OverlayPass::OverlayPass(Gpu& gpu) : _gpu(gpu) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(const DrawList& list, const Destination& screen) {
    screen.Use();
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, list.vertices);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const DrawList::Batch& batch : list.batches) DrawBatch(batch, screen.size);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::DrawBatch(const DrawList::Batch& batch, Int2 screenSize) {
    const auto toPixel = [&](Vec2 point) { return Int2(glm::round(glm::clamp(point, Vec2{}, Vec2(screenSize)))); };
    const DrawList::Clip& clip = batch.clip;
    const Int2 corner = toPixel(clip.rect.Min()), size = toPixel(clip.rect.Max()) - corner;
    if (size.x <= 0 || size.y <= 0) return;
    glScissor(corner.x, corner.y, size.x, size.y);

    Program& program = _gpu.shaders.Use(Shader::Overlay, Feature::If(batch.texture != nullptr, Feature::BaseMap) |
                                                             Feature::If(clip.circleRadius > 0, Feature::Cutout));
    program.Set("screenSize", Vec2(screenSize));
    program.Set("circle", Vec4{clip.circleCenter, clip.circleRadius, 0});
    if (batch.texture) Bind(Sampler::BaseMap, _gpu.resources.Of(batch.texture));
    _gpu.DrawQuads(batch.firstQuad, batch.quadCount);
}

}  // namespace mt
