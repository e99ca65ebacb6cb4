/*
 * Takes the resolved scene through bloom, grading and, where wanted, edge smoothing to a
 * destination. `Develop` picks the path, `Grade` runs `SpreadBloom` first if the settings ask for
 * bloom, and the steps all draw through `Filter`. The bloom chain and the graded target are made
 * on first use and then kept, which works because the scene's size is fixed for the life of the
 * object.
 */
#include "engine/render/post_pass.h"

#include "engine/graphics/quality.h"
#include "engine/scene/clock.h"

namespace mt {
namespace {

constexpr int FirstBloomDivisor = 4;
constexpr int SmallestBloom = 8;
constexpr float Percent = 0.01f;
/// How far a temperature of 100 shifts red and blue.
constexpr float WarmestShift = 0.4f;
constexpr float VignetteSharpness = 5;

// A temperature of 50 gives a warmth of 0.2, so red is multiplied by 1.2 and blue by 0.8. One step
// of exposure doubles the light.
Vec3 Gain(const PostSettings& settings) {
    const float warmth = settings.temperature * Percent * WarmestShift;
    return Vec3(settings.colorFilter.Linear()) * Vec3{1 + warmth, 1, 1 - warmth} * std::exp2(settings.exposure);
}

}  // namespace

PostPass::PostPass(Gpu& gpu, Int2 sceneSize, GLenum sceneFormat, int samples)
    : _gpu(gpu), _scene(sceneSize, sceneFormat, samples) {}

void PostPass::Develop(const Camera& camera, const Destination& destination) {
    const ColorTarget& scene = _scene.Resolve();
    const PostSettings* settings = PostProcessing::All.Find([&](const auto&) { return camera.postProcessing; });
    // The filter stands in for multisampling that was asked for and that the device cannot give.
    const bool smooths = camera.smoothEdges && Quality::Current().samples > 1 && _scene.Samples() == 1;
    if (!smooths) return Grade(scene, settings, destination);

    // Grading keeps the scene's size here, so the smoothing pass is the one that stretches to the
    // destination.
    if (!_graded) _graded.emplace(scene.Size(), GL_RGBA8);
    Grade(scene, settings, _graded->AsDestination());
    Filter(_gpu.shaders.Use(Shader::SmoothEdges), *_graded, 1, destination);
}

/// Blurs down the chain, then back up, blending each level into the next larger one.
void PostPass::SpreadBloom(const ColorTarget& scene, const PostSettings& settings) {
    if (_bloom.empty()) {
        // A scene of 1920 by 1080 gives 480x270, 240x135, 120x67, 60x33, 30x16 and 15x8. The lower
        // bound ensures at least one level, which `front()` below relies on.
        Int2 size = glm::max(scene.Size() / FirstBloomDivisor, SmallestBloom);
        for (; std::min(size.x, size.y) >= SmallestBloom; size /= 2) _bloom.emplace_back(size, _gpu.device.sceneFormat);
    }
    Program& first = _gpu.shaders.Use(Shader::Bloom, Feature::Threshold);
    first.Set("threshold", SrgbToLinear(settings.bloomThreshold));
    Filter(first, scene, 1, _bloom.front().AsDestination());

    Program& blur = _gpu.shaders.Use(Shader::Bloom);
    blur.Set("weight", settings.bloomScatter);
    for (size_t i = 1; i < _bloom.size(); ++i) Filter(blur, _bloom[i - 1], 1, _bloom[i].AsDestination());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Goes from the smallest level up, so a level has taken in all smaller ones before it is
    // blended into the next. Blending is on only for this way, as the passes down replace what the
    // targets held. With a single level the loop does not run.
    for (size_t i = _bloom.size() - 1; i > 0; --i) Filter(blur, _bloom[i], 0.6f, _bloom[i - 1].AsDestination());
    glDisable(GL_BLEND);
}

void PostPass::Grade(const ColorTarget& scene, const PostSettings* settings, const Destination& destination) {
    const bool blooms = settings && settings->bloomIntensity > 0;
    if (blooms) {
        // Must come before the grading program is taken from `Use`, since the bloom passes take
        // programs of their own.
        SpreadBloom(scene, *settings);
        Bind(Sampler::Bloom, _bloom.front().Texture());
    }
    Program& program =
        _gpu.shaders.Use(Shader::Grade, Feature::If(settings, Feature::Grade) | Feature::If(blooms, Feature::Bloom) |
                                            Feature::If(scene.Size() != destination.size, Feature::Resample));
    if (settings) {
        program.Set("gain", Vec4{Gain(*settings), settings->bloomIntensity});
        // Contrast 20 becomes 0.2. Saturation becomes a factor: -100 gives 0, 0 gives 1 and 100
        // gives 2.
        program.Set("look", Vec4{settings->contrast * Percent, 1 + settings->saturation * Percent,
                                 settings->vignetteIntensity, settings->vignetteSmoothness * VignetteSharpness});
        program.Set("grain", Vec2{settings->filmGrain, settings->filmGrain > 0 ? Wrap(Clock::RealTime(), 1) : 0});
    }
    Filter(program, scene, 0, destination);
}

/// `texels` is how far apart the program's taps lie in the source.
void PostPass::Filter(Program& program, const ColorTarget& source, float texels, const Destination& destination) {
    destination.Use();
    program.Set("spread", texels / Vec2(source.Size()));
    Bind(Sampler::Source, source.Texture());
    _gpu.DrawScreen();
}

}  // namespace mt
