/*
 * Writes the scene's global `Environment`, the moon's light and the colour grade, and owns the
 * rain's particles and weather. `Create` sets base levels for fog, ambient and moon. In the game
 * `Update` then advances the weather each frame and rewrites the live levels from those bases, the
 * rain, the flash and the static fields. Without weather, as in the menu, `Update` returns at once
 * and the levels stay as they were set.
 */
#include "game/world/atmosphere/atmosphere.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/post_processing.h"
#include "engine/scene/node.h"
#include "game/core/audio.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr AmbientLight NightAmbient{.sky = {0.34f, 0.32f, 0.44f},
                                    .equator = {0.28f, 0.18f, 0.16f},
                                    .ground = {0.12f, 0.1f, 0.09f},
                                    .reflectionIntensity = 0.35f};
constexpr Color FogColor{0.12f, 0.07f, 0.07f};
constexpr Color MoonColor{0.62f, 0.68f, 0.95f};
constexpr float MenuFog = 0.05f, GameFog = 0.022f;
constexpr float MenuMoon = 0.5f, GameMoon = 0.8f;
// Phones are played in brighter places.
constexpr float MobileAmbientGain = 2.2f, MobileMoonGain = 1.7f;

constexpr float RainHeight = 14;
constexpr float IndoorRainVolume = 0.2f;
constexpr float FogAddedByRain = 0.7f;
constexpr float MoonHiddenByRain = 0.5f;

}  // namespace

// The order matters: `SetUpSky` replaces the whole environment, fog switch included, and
// `ApplySettings` then sets that switch and reaches through `moon`, which `AddMoon` must have
// made.
Atmosphere& Atmosphere::Create(Node& parent, bool menu) {
    Atmosphere& atmosphere = parent.AddChild("Atmosfera").Add<Atmosphere>();
    atmosphere.SetUpSky(menu);
    atmosphere.AddMoon(menu);
    atmosphere.AddColorGrade();
    atmosphere.ApplySettings();
    if (!menu) atmosphere.AddRain();
    return atmosphere;
}

// Copies the shadow setting once. `ApplySettings` reaches the fog and the moon but no camera.
void Atmosphere::ConfigureCamera(Camera& camera) {
    camera.postProcessing = true;
    camera.smoothEdges = true;
    camera.shadows = Settings::Shadows;
}

void Atmosphere::SetRain(bool on, bool instant) {
    if (!_weather) return;
    _weather->SetRain(on, instant);
    UpdateRain();
}

void Atmosphere::ApplySettings() {
    Environment::Current().fog.enabled = Settings::Fog;
    moon->castsShadows = Settings::Shadows;
}

void Atmosphere::SetUpSky(bool menu) {
    _baseFog = menu ? MenuFog : GameFog;
    _baseAmbient = Settings::IsMobile() ? MobileAmbientGain : 1;
    // Assigns the whole struct, so nothing that an earlier scene put into the environment
    // survives.
    Environment::Current() = {.ambient = NightAmbient,
                              .fog = {.color = FogColor, .density = _baseFog},
                              .sky = LoadMaterial("Materijali/nebo")};
}

void Atmosphere::AddMoon(bool menu) {
    // Kept apart from the light's own intensity, which `UpdateLight` overwrites each frame. In the
    // game on a phone it is 0.8 * 1.7 = 1.36.
    _baseMoon = (menu ? MenuMoon : GameMoon) * (Settings::IsMobile() ? MobileMoonGain : 1);
    const LightSettings settings{
        .type = LightType::Directional, .color = MoonColor, .intensity = _baseMoon, .shadowStrength = 0.85f};
    moon = Owner().AddChild("Mjesec", {}, Euler(50, -35, 0)).Add<Light>(settings);
}

void Atmosphere::AddColorGrade() {
    const PostSettings grade{.bloomIntensity = Settings::Quality > 0 ? 0.9f : 0,
                             .bloomThreshold = 0.9f,
                             .bloomScatter = 0.65f,
                             .exposure = 0.7f,
                             .contrast = 14,
                             .saturation = -8,
                             .temperature = -6,
                             .colorFilter = {1, 0.95f, 0.93f},
                             .vignetteIntensity = 0.32f,
                             .vignetteSmoothness = 0.45f,
                             .filmGrain = Settings::Quality > 1 ? 0.12f : 0};
    Owner().AddChild("ObradaSlike").Add<PostProcessing>(grade);
}

void Atmosphere::AddRain() {
    const bool low = Settings::IsLowDetail();
    // At 3500 drops a second living 0.9 s, some 3150 are alive at once, within the 4000 allowed;
    // low detail has 450 of 600. At speed 24 a drop covers 21.6 in its life, more than the
    // `RainHeight` it starts from. The rotation lays the 44 by 44 box flat.
    _rain = Owner().AddChild("Kisa").Add<ParticleSystem>(ParticleSettings{
        .material = LoadMaterial("Materijali/kisa"),
        .lifetime = 0.9f,
        .speed = 24,
        .size = 0.02f,
        .color = {0.7f, 0.75f, 0.85f, 0.35f},
        .maxParticles = low ? 600 : 4000,
        .rate = low ? 500.0f : 3500.0f,
        .emitter = {.shape = Emitter::Shape::Box, .size = {44, 44, 1}, .rotation = Euler(90, 0, 0)},
        .streakLength = 0.6f,
        .streakSeconds = 0.03f,
        .outdoorsOnly = true,
    });
    // Must come after `_rain` is set and before `SetRain`, which does nothing while `_weather` is
    // empty and otherwise uses the particles.
    _weather.emplace();
    SetRain(Random::Chance(0.5f), true);
}

void Atmosphere::Update() {
    if (!_weather) return;
    // Advancing first lets the light and the sound below use this frame's strength and flash.
    if (_weather->Advance(Clock::Delta())) ScheduleThunder();
    UpdateRain();
    UpdateLight();
    Audio::Rain(_weather->RainStrength() * (Indoors ? IndoorRainVolume : 1));
}

void Atmosphere::UpdateRain() {
    // Without a `follow` the emitter stays where it last was.
    if (follow) _rain->Owner().SetPosition(Above(follow->Position(), RainHeight));
    // The drops start and stop with the spell itself, while fog, light and sound ease along with
    // `RainStrength`.
    _weather->IsRaining() ? _rain->Play() : _rain->Stop();
    _rain->SetEmitting(!Indoors);
}

void Atmosphere::UpdateLight() {
    const float rain = _weather->RainStrength(), flash = _weather->Flash();
    Environment& environment = Environment::Current();
    // In full rain with `FogScale` at 1 the game's 0.022 becomes 0.022 * 1.7 = 0.0374.
    environment.fog.density = Settings::Fog ? _baseFog * FogScale * (1 + FogAddedByRain * rain) : 0;
    // The flash is added after the scaling, so lightning adds the same light whatever the base or
    // `WorldLight`.
    environment.ambient.intensity = 1.5f * flash + _baseAmbient * (1 + 0.7f * WorldLight);
    moon->intensity = 4 * flash + (1 - MoonHiddenByRain * rain) * _baseMoon * (1 + 0.6f * WorldLight);
}

void Atmosphere::ScheduleThunder() {
    // Thunder trails its flash by 0.6 to 2.5 s. The lambda captures nothing, and its own random
    // draw is made when the sound plays, not when it is scheduled.
    After(Random::Range(0.6f, 2.5f), [] { Audio::Play("grom", 0.8f, Random::Range(0.8f, 1.1f)); });
}

}  // namespace mt
