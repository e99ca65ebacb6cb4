/*
 * Gathers the quads of all visible effects into one buffer and draws them by range. Load runs
 * first: it culls, builds and uploads the quads, then returns the draws sorted for blending.
 * Submit sets up the shader and material for one of them. Blending itself is left to the caller.
 */
#include "engine/render/effect_queue.h"

namespace mt {
namespace {

/// An effect whose bounds are smaller than this on screen is left out, in pixels.
constexpr float SmallestEffect = 8;

}  // namespace

Vec4 PackedEmission(const Material& material) {
    // What lies above 1 is a plain gain: put through the sRGB curve, it would burn every lamp and screen white.
    const Color glow = material.emission;
    // An emission of (4, 2, 0) has gain 4: the curve sees (1, 0.5, 0), and the result is about (4,
    // 0.86, 0). At 1 or below, the gain is 1 and changes nothing.
    const float gain = std::max({glow.r, glow.g, glow.b, 1.0f});
    return {Vec3(glow.Brightened(1 / gain).Linear()) * gain, material.blend == Blend::Additive ? 0 : 1};
}

EffectQueue::EffectQueue(Gpu& gpu) : _gpu(gpu) {
    // The vertex array remembers buffer and layout, so later uploads into the same buffer need no
    // new setup.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(EffectVertex), offsetof(EffectVertex, color));
}

std::vector<EffectQueue::Draw> EffectQueue::Load(const View& view) {
    const Viewpoint viewpoint{view.position, view.rotation, view.PixelSize(1)};
    std::vector<Draw> draws;
    _quads.clear();
    for (Effect& effect : Effect::All) {
        const Bounds bounds = effect.WorldBounds();
        if (effect.shadows == Shadows::Only || !view.Sees(bounds)) continue;
        if (Length(bounds.Size()) < SmallestEffect * view.PixelSize(view.DistanceTo(bounds))) continue;

        const int first = static_cast<int>(_quads.size());
        effect.BuildQuads(viewpoint, _quads);
        const int count = static_cast<int>(_quads.size()) - first;
        // Quads without a material stay in the buffer, but no draw refers to them.
        if (count == 0 || !effect.MaterialOf()) continue;
        draws.push_back(
            {effect.MaterialOf().get(), Distance(bounds.Center(), view.position), first, count, effect.outdoorsOnly});
    }
    Upload(GL_ARRAY_BUFFER, _vertices, _quads);
    // The draws carry their own ranges, so they can be reordered after the upload.
    std::ranges::stable_sort(draws, std::greater{}, &Draw::distance);
    return draws;
}

void EffectQueue::Submit(const Draw& draw) {
    Program& program = _gpu.shaders.Use(Shader::Effect, Feature::If(draw.outdoorsOnly, Feature::OutdoorsOnly));
    program.Set("baseColor", draw.material->baseColor.Linear());
    program.Set("emission", PackedEmission(*draw.material));
    Bind(Sampler::BaseMap, _gpu.resources.Of(draw.material->baseMap));
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_layout);
    _gpu.DrawQuads(draw.firstQuad, draw.quadCount);
}

}  // namespace mt
