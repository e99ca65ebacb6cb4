/*
 * Draws the quads of a draw list over a target, with blending and a scissor rectangle. `Draw`
 * uploads the vertices once, then walks the batches in order, gathers neighbours that `Joins`
 * accepts into a run, and gives each run to `DrawRun`. The order of the quads is kept, so later
 * ones still cover earlier ones.
 */
#include "engine/render/overlay_pass.h"

namespace mt {
namespace {

/// Texture coordinates that tell the shader to leave a quad plain. No picture is drawn from this far out.
constexpr Vec2 PlainUv{-1e6f, -1e6f};

bool Joins(const DrawList::Batch& next, const DrawList::Batch& first, const TexturePtr& texture) {
    return next.clip == first.clip && (!next.texture || !texture || next.texture == texture);
}

}  // namespace

OverlayPass::OverlayPass(Gpu& gpu) : _gpu(gpu) {
    using Vertex = DrawList::Vertex;
    // The vertex array remembers the buffer along with the attributes, so `Draw` has to bind only
    // the array.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(const DrawList& list, const Destination& screen) {
    screen.Use();
    glBindVertexArray(_layout);
    Upload(list);
    // Culling stays off afterwards, while blending and the scissor test are turned off again
    // below.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours blend by source alpha; the target's own alpha is left as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    const std::vector<DrawList::Batch>& batches = list.batches;
    for (auto batch = batches.begin(); batch != batches.end();) {
        Run run{&*batch, &batch->texture, 0};
        for (; batch != batches.end() && Joins(*batch, *run.first, *run.texture); ++batch) {
            // A run that began plain takes on the first texture it meets, and later batches are
            // compared with that one. Plain, font, plain, font is one run; another picture starts
            // the next.
            if (batch->texture) run.texture = &batch->texture;
            run.quadCount += batch->quadCount;
        }
        DrawRun(run, screen.size);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::Upload(const DrawList& list) {
    // A copy, because the list is const and the plain quads get other texture coordinates. A batch
    // with `firstQuad` 3 and `quadCount` 2 has vertices 12 to 19.
    _marked = list.vertices;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture) continue;
        const auto first = _marked.begin() + batch.firstQuad * 4;
        std::for_each(first, first + batch.quadCount * 4, [](DrawList::Vertex& vertex) { vertex.uv = PlainUv; });
    }
    mt::Upload(GL_ARRAY_BUFFER, _vertices, _marked);
}

void OverlayPass::DrawRun(const Run& run, Int2 screenSize) {
    const auto toPixel = [&](Vec2 point) { return Int2(glm::round(glm::clamp(point, Vec2{}, Vec2(screenSize)))); };
    const DrawList::Clip& clip = run.first->clip;
    // Both corners are rounded, rather than a corner and a size, so clips that share an edge meet
    // at the same pixel. A span from 10.4 to 20.6 becomes 10 to 21.
    const Int2 corner = toPixel(clip.rect.Min()), size = toPixel(clip.rect.Max()) - corner;
    if (size.x <= 0 || size.y <= 0) return;
    glScissor(corner.x, corner.y, size.x, size.y);

    // Plain runs draw with the same program, which leaves out whatever picture is bound, so that the interface needs
    // no program more than those that the menu builds.
    const TexturePtr& texture = *run.texture;
    Program& program =
        _gpu.shaders.Use(Shader::Overlay, Feature::BaseMap | Feature::If(clip.circleRadius > 0, Feature::Cutout));
    program.Set("screenSize", Vec2(screenSize));
    program.Set("circle", Vec4{clip.circleCenter, clip.circleRadius, 0});
    if (texture) Bind(Sampler::BaseMap, _gpu.resources.Of(texture));
    // One stretch of quads is drawn, so the batches of a run must follow each other in the
    // vertices without gaps.
    _gpu.DrawQuads(run.first->firstQuad, run.quadCount);
}

}  // namespace mt
