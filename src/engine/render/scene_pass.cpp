/*
 * Draws one camera's picture in a fixed order: gather the meshes, prepare light and roofs, cull,
 * clear, then opaque surfaces, sky and transparent things. Draw leads, and sets _detailed and
 * _lightFeatures early, because the choice of shader variant rests on them. The frame uniforms are
 * uploaded in Begin, so whatever is to reach the shaders through them has to be set before that.
 * Surfaces come from one list sorted by distance, walked forwards for opaque ones and backwards
 * for transparent ones.
 */
#include "engine/render/scene_pass.h"

#include "engine/base/random.h"
#include "engine/graphics/environment.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// At this density x distance, fog lets through too little of even a lamp to be seen.
constexpr float FogLimit = 2.5f;
constexpr float LowDetailShare = 0.5f;
constexpr int MottleSize = 128;
constexpr float MottlePeriod = 64;
/// To a metre, and a whole number of them to a period. Stains climb walls; grain is laid on from above.
constexpr Vec3 StainRepeats{1 / MottlePeriod};
constexpr Vec3 GrainRepeats{8 / MottlePeriod, 0, 8 / MottlePeriod};

/// Clouds of noise that repeat without a seam.
TexturePtr MakeMottle() {
    const auto clouds = [](Vec2 p) {
        p = p * 7.0f + 20.0f;
        return PerlinNoise(p.x, p.y) - 0.5f + 0.6f * (PerlinNoise(p.x * 2.7f, p.y * 2.7f) - 0.5f) +
               0.35f * (PerlinNoise(p.x * 6.1f, p.y * 6.1f) - 0.5f);
    };
    Bitmap bitmap = Bitmap::Filled(MottleSize, MottleSize);
    for (int y = 0; y < MottleSize; ++y) {
        for (int x = 0; x < MottleSize; ++x) {
            const Vec2 p = Vec2{x, y} / float{MottleSize};
            // The noise itself does not repeat, so two stretches of it are blended: at x = 0 the
            // row is clouds(q) alone, and towards x = 1 it nears clouds(q - 1), which there is
            // what x = 0 began with. The next line does the same from top to bottom.
            const auto row = [&](Vec2 q) { return Lerp(clouds(q), clouds(q - Vec2{1, 0}), p.x); };
            bitmap.At(x, y) = ToPixel(Color::Shade(0.5f + 2 * Lerp(row(p), row(p - Vec2{0, 1}), p.y)));
        }
    }
    return Share(std::move(bitmap), {.mipMaps = false});
}

float FogDensity() {
    const Fog& fog = Environment::Current().fog;
    return fog.enabled ? fog.density : 0;
}

View ViewOf(const Camera& camera, Int2 size) {
    const Lens lens{camera.HalfExtent(static_cast<float>(size.x) / static_cast<float>(size.y)), camera.nearPlane,
                    camera.farPlane, camera.IsOrthographic()};
    View view(camera.Position(), camera.Owner().Rotation(), lens, size.y);
    // Left alone without fog, which also avoids a division by zero. A density of 0.05 gives a
    // range of 50.
    if (FogDensity() > 0) view.fogRange = FogLimit / FogDensity();
    return view;
}

// An unlit material drops the light's features and the normal map, so it needs no new variant when
// the lighting changes.
Features FeaturesOf(const DrawQueue::Draw& draw, Features light, bool detailed) {
    const Material& material = *draw.part.material;
    const bool bumpy = detailed && material.normalMap && !draw.part.bent;  // Skinning leaves the tangents behind.
    return Feature::If(material.baseMap != nullptr, Feature::BaseMap) |
           Feature::If(detailed && material.baseMap && material.variation > 0, Feature::Mottle) |
           Feature::If(material.vertexColors, Feature::VertexColors) |
           Feature::If(material.blend == Blend::Cutout, Feature::Cutout) |
           (material.shading == Shading::Lit ? light | Feature::If(bumpy, Feature::NormalMap) : Feature::Unlit);
}

}  // namespace

ScenePass::ScenePass(Gpu& gpu)
    : _gpu(gpu), _meshes(gpu), _submitter(gpu), _effects(gpu), _roofs(gpu), _mottle(MakeMottle()) {}

void ScenePass::Draw(const Camera& camera, const Destination& target, Lighting& lighting) {
    const Quality& quality = Quality::Current();
    const View view = ViewOf(camera, target.size);
    // Gather keeps the address of this local view, so what it gathers serves until Draw returns
    // and no longer.
    _meshes.Gather(view, quality.detailBias * (quality.level == QualityLevel::Low ? LowDetailShare : 1));
    _detailed = quality.level > QualityLevel::Low && !camera.IsOrthographic();

    FrameUniforms frame;
    frame.viewProjection = view.ViewProjection(1, FarDepth());
    frame.fog = {Vec3(Environment::Current().fog.color.Linear()), FogDensity()};
    // Wrapping keeps the numbers small far from the origin without shifting the pattern, as the
    // repeats fit a period a whole number of times: x = 130 becomes 2, and 130/64 and 2/64 differ
    // by exactly 2 repeats.
    frame.mottleOrigin = {glm::mod(view.position, MottlePeriod), 0};
    _lightFeatures = lighting.Prepare(view, target.size, quality.shadows && camera.shadows, _meshes, frame);
    const std::vector<EffectQueue::Draw> effects = _effects.Load(view);
    if (std::ranges::any_of(effects, &EffectQueue::Draw::outdoorsOnly)) _roofs.Update(view, _meshes, frame);

    DrawQueue queue = _meshes.Cull(view, Selection::Visible);
    const auto draws = _submitter.Load(queue);
    ReadTexturesAhead(draws);
    Begin(camera, target, frame);
    for (const DrawQueue::Draw& draw : draws) {
        if (!draw.part.material->IsTransparent()) DrawSurface(draw);
    }
    // Sky and transparent surfaces are still tested against depth but leave it as it is, so that
    // one does not cut away another.
    glDepthMask(false);
    if (!camera.background) DrawSky(view);
    DrawTransparent(draws, effects);

    glDisable(GL_DEPTH_TEST);
    _gpu.device.UseExactDepth(false);
}

void ScenePass::ReadTexturesAhead(std::span<const DrawQueue::Draw> draws) const {
    std::vector<const Texture*> textures;
    if (const MaterialPtr& sky = Environment::Current().sky) textures.push_back(sky->baseMap.get());
    for (const DrawQueue::Draw& draw : draws) {
        textures.push_back(draw.part.material->baseMap.get());
        if (_detailed) textures.push_back(draw.part.material->normalMap.get());
    }
    _gpu.resources.ReadAhead(std::move(textures));
}

void ScenePass::Begin(const Camera& camera, const Destination& target, const FrameUniforms& frame) {
    Upload(GL_UNIFORM_BUFFER, _frameUniforms, std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);

    target.Use();
    _gpu.device.UseExactDepth(true);
    glEnable(GL_DEPTH_TEST);
    // Nearer means greater here. Equality must pass too, so that the sky, at the far depth, shows
    // where the clear value still stands.
    glDepthFunc(GL_GEQUAL);
    // Must precede the clear: glClear obeys this mask, and the picture before left it off.
    glDepthMask(true);
    const Vec4 background = camera.background.value_or(Colors::Black).Linear();
    glClearColor(background.r, background.g, background.b, 1);
    // Zero is the far end either way: a clip depth of -1 is stored as 0 under GL's default
    // mapping.
    glClearDepthf(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePass::DrawSurface(const DrawQueue::Draw& draw) {
    const Material& material = *draw.part.material;
    const Features features = FeaturesOf(draw, _lightFeatures, _detailed);
    Program& program = _gpu.shaders.Use(Shader::Surface, features);
    program.Set("baseColor", material.baseColor.Linear());
    program.Set("emission", PackedEmission(material));
    program.Set("finish", Vec4{material.smoothness, material.metallic, material.variation, !material.IsTransparent()});
    program.Set("tiling", material.tiling);
    program.Set("mottling", Vec4{material.grainMap ? GrainRepeats : StainRepeats, material.mappedEmission});
    if (features & Feature::Mottle) {
        Bind(Sampler::Mottle, _gpu.resources.Of(material.grainMap ? material.grainMap : _mottle));
    }
    if (features & Feature::BaseMap) Bind(Sampler::BaseMap, _gpu.resources.Of(material.baseMap));
    if (features & Feature::NormalMap) Bind(Sampler::NormalMap, _gpu.resources.Of(material.normalMap));
    _submitter.Submit(draw);
}

void ScenePass::DrawSky(const View& view) {
    const MaterialPtr& sky = Environment::Current().sky;
    const bool painted = sky && sky->baseMap;
    Program& program = _gpu.shaders.Use(Shader::Sky, Feature::If(painted, Feature::BaseMap));
    // A spread of zero gives the whole of an orthographic picture one direction, as its rays are
    // parallel.
    const Vec2 spread = view.lens.orthographic ? Vec2{} : view.lens.halfExtent;
    program.Set("rays", Mat3(Compose({}, view.rotation, Vec3{spread, 1})));
    program.Set("depth", FarDepth());
    if (painted) {
        program.Set("baseColor", sky->baseColor.Linear());
        Bind(Sampler::BaseMap, _gpu.resources.Of(sky->baseMap));
    }
    _gpu.DrawScreen();
}

void ScenePass::DrawTransparent(std::span<const DrawQueue::Draw> meshes, std::span<const EffectQueue::Draw> effects) {
    glEnable(GL_BLEND);
    // Expects colours that already have their alpha multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    auto mesh = meshes.rbegin();
    // The iterator lives outside the lambda, so each call resumes where the last one stopped.
    // Meshes at 5, 12 and 30 with effects at 20 and 8 come out as 30, 20, 12, 8, 5. At equal
    // distance the mesh goes first.
    const auto drawMeshesBeyond = [&](float distance) {
        for (; mesh != meshes.rend() && mesh->distance >= distance; ++mesh) {
            if (mesh->part.material->IsTransparent()) DrawSurface(*mesh);
        }
    };
    for (const EffectQueue::Draw& effect : effects) {
        drawMeshesBeyond(effect.distance);
        _effects.Submit(effect);
    }
    drawMeshesBeyond(0);
    glDisable(GL_BLEND);
}

}  // namespace mt
