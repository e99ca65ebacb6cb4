/*
 * Lights, aims and dims the player's lamp, all through `Show`, which has to be called again
 * whenever the view or the battery changes.
 */
#include "game/characters/powers/head_lamp.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr float FlickerBelowPercent = 15;
constexpr float FlickerIntensity = 15;

float Intensity(float batteryPercent) {
    const bool flickers = batteryPercent < FlickerBelowPercent && PerlinNoise(Clock::Time() * 9, 0.3f) <= 0.35f;
    // At half battery the beam has 60 * 0.8 = 48; in a flicker at 10 percent, 15 * 0.64 = 9.6.
    return (flickers ? FlickerIntensity : HeadLamp::Beam.intensity) * Lerp(0.6f, 1.0f, batteryPercent / 100);
}

}  // namespace

void HeadLamp::Show(const PlayerController& player, bool on, float batteryPercent) {
    if (on && !_light) {
        _light = player.Owner().AddChild("Lampa").Add<Light>(Beam);
        _light->castsShadows = !Settings::IsMobile();
    }
    // Switching off a lamp that was never lit makes no light.
    if (_light) _light->SetEnabled(on);
    if (!on) return;
    _light->intensity = Intensity(batteryPercent);
    _light->Owner().SetLocalPosition({0.28f, player.crouching ? 0.9f : 1.35f, 0.35f});
    _light->Owner().SetRotation(LookRotation(player.cam->Owner().Forward()));
}

}  // namespace mt
