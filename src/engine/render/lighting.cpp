/*
 * Fills the light fields of the frame uniforms for one view and returns the shader features that
 * go with them. `Prepare` sets the ambient light, then the sun, then the local lights, and joins
 * the features of the last two. Shadow maps are made on first need and stay for later calls, while
 * the clusters are built anew for each perspective view.
 */
#include "engine/render/lighting.h"

#include "engine/graphics/environment.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// By quality level.
constexpr std::array<size_t, 3> ShadowedLights{1, 2, MaxShadowedLights};
constexpr float FarthestShadowedLight = 35;

// Null without a directional light. Of equally bright ones the first in `Light::All` wins.
const Light* BrightestDirectionalLight() {
    const Light* brightest = nullptr;
    for (const Light& light : Light::All) {
        if (light.type != LightType::Directional) continue;
        if (!brightest || light.intensity > brightest->intensity) brightest = &light;
    }
    return brightest;
}

void SetAmbient(const AmbientLight& ambient, FrameUniforms& frame) {
    frame.ambientSky = {Vec3(ambient.sky.Linear()) * ambient.intensity, ambient.reflectionIntensity};
    frame.ambientEquator = ambient.equator.Linear() * ambient.intensity;
    frame.ambientGround = ambient.ground.Linear() * ambient.intensity;
}

}  // namespace

Features Lighting::Prepare(const View& camera, Int2 size, bool shadows, SceneMeshes& meshes, FrameUniforms& frame) {
    SetAmbient(Environment::Current().ambient, frame);
    const Features sun = PrepareSun(camera, shadows, meshes, frame);
    return sun | PrepareLocalLights(camera, size, shadows, meshes, frame);
}

Features Lighting::PrepareSun(const View& camera, bool shadows, SceneMeshes& meshes, FrameUniforms& frame) {
    const Light* sun = BrightestDirectionalLight();
    if (!sun) return 0;
    frame.sunDirection = {-sun->Owner().Forward(), 0};
    frame.sunColor = sun->color.Linear() * sun->intensity;
    // Colour and direction are set by now, so a sun without shadows still shines.
    if (!shadows || !sun->castsShadows) return 0;

    if (!_sunShadow) _sunShadow.emplace(_gpu, _keepsShadows);
    _sunShadow->Update(camera, *sun, meshes, frame);
    return Feature::SunShadow | Feature::If(Quality::Current().level > QualityLevel::Low, Feature::FineShadows);
}

Features Lighting::PrepareLocalLights(const View& camera, Int2 size, bool shadows, SceneMeshes& meshes,
                                      FrameUniforms& frame) {
    if (camera.lens.orthographic) return 0;
    const size_t mostShadowed = shadows ? ShadowedLights[static_cast<int>(Quality::Current().level)] : 0;
    std::vector<LocalLight> shadowed, plain;
    for (const LocalLight& local : FindLocalLights(camera)) {
        // Lights come nearest first, so the nearest casters take the shadow places. With two
        // places and casters at 5, 10 and 20, the one at 20 goes to `plain` and is lit without a
        // shadow.
        const bool asks = local.light->castsShadows && local.distance < FarthestShadowedLight;
        (asks && shadowed.size() < mostShadowed ? shadowed : plain).push_back(local);
    }
    _clusters.Build(camera, size, plain, frame);
    if (shadowed.empty()) return Feature::ClusterLights;

    // The maps have room for as many lights as the quality shadows, and no more.
    const int lights = static_cast<int>(mostShadowed);
    // Compared with the quality's number, not with `shadowed.size()`, so lights that come and go
    // do not cause new maps.
    if (!_localShadows || _localShadows->Lights() != lights) _localShadows.emplace(_gpu, lights);
    _localShadows->Update(shadowed, meshes, frame);
    return Feature::ClusterLights | Feature::LocalShadows;
}

}  // namespace mt
