/*
 * Dims a light in short bursts, always computing from the intensity read once in Start, so dimming
 * never accumulates but later outside changes are overwritten.
 */
#include "game/geometry/flicker.h"

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/scene/node.h"

namespace mt {
namespace {
constexpr float DimShare = 0.12f;
constexpr float StutterRate = 23;  ///< Radians a second.
constexpr float StutterThreshold = 0.93f;
constexpr float DropoutPeriod = 7.3f;
constexpr float DropoutSeconds = 0.12f;
}  // namespace

void Flicker::Start() {
    _light = Owner().Get<Light>();
    if (_light) _fullIntensity = _light->intensity;
    _time = Random::Value() * 10;
}

void Flicker::Update() {
    if (!_light) return;
    _time += Clock::Delta();
    // The x position shifts the phase between lamps. Each stutter lasts about 0.03 s, roughly
    // every 0.27 s.
    const bool stutters = std::sin(_time * StutterRate + Position().x) > StutterThreshold;
    const bool dropsOut = Wrap(_time, DropoutPeriod) < DropoutSeconds;
    _light->intensity = stutters || dropsOut ? _fullIntensity * DimShare : _fullIntensity;
}

}  // namespace mt
