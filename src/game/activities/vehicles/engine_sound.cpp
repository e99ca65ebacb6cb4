/*
 * Synthesises one second of engine noise and plays it as a loop whose pitch follows the speed. The
 * clip is built once and shared, while each EngineSound gives its vehicle a source of its own at
 * the first Start. Until then Stop and Rev do nothing.
 */
#include "game/activities/vehicles/engine_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr int SampleRate = 22050;
constexpr float Loudness = 0.35f;
constexpr float IdlePitch = 0.75f;
constexpr float PitchGain = 1.4f;

float Sawtooth(float cycles) {
    // Climbs from -1 to 1 and drops once a cycle: 0.25 gives 0.5, and 0.5 gives -1.
    return 2 * (cycles - std::floor(cycles + 0.5f));
}

/// One second of a low hum under two octaves of buzz, with a little hiss.
SoundClipPtr Synthesise() {
    std::vector<float> samples(SampleRate);
    for (int i = 0; i < SampleRate; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        // Every term is zero at 0 s and again at 1 s, so the tone has no jump where the loop
        // closes.
        const float tone = 0.3f * std::sin(2 * Pi * 27.5f * t) + 0.35f * Sawtooth(55 * t) + 0.15f * Sawtooth(110 * t);
        samples[i] = 0.6f * tone + 0.04f * (Random::Value() - 0.5f);
    }
    return MakeSoundClip(samples, SampleRate);
}

SoundClipPtr EngineClip() {
    static const SoundClipPtr clip = Synthesise();
    return clip;
}

}  // namespace

void EngineSound::Start(Node& vehicle) {
    if (!_source) {
        _source = vehicle.Add<SoundSource>();
        _source->clip = EngineClip();
        _source->loop = true;
        _source->spatialBlend = 0.6f;
        _source->volume = Settings::VolMaster * Settings::VolSfx * Loudness;
        _source->minDistance = 4;
        _source->maxDistance = 40;
    }
    _source->Play();
}

void EngineSound::Stop() {
    if (_source) _source->Stop();
}

void EngineSound::Rev(float shareOfTopSpeed) {
    // Standing still gives 0.75, half the top speed 1.45 and all of it 2.15.
    if (_source) _source->pitch = IdlePitch + shareOfTopSpeed * PitchGain;
}

}  // namespace mt
