/*
 * Drives the sources that are playing, with a device voice or, lacking one, a countdown of the
 * clip's length. `Play` only registers the source; the first `Advance` takes the voice, and later
 * ones feed it until it ends and `Stop` unregisters the source.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound_device.h"
#include "engine/scene/node.h"

namespace mt {
namespace {
// Keeps the speed above zero, so that the silent countdown still runs out.
constexpr float LowestPitch = 0.01f;
}

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Play() {
    Stop();
    if (!clip || !IsActive()) return;
    _starting = true;
    _secondsLeft = clip->Duration();
    Playing.Add(*this);
}

void SoundSource::Stop() {
    _voice.reset();
    Playing.Remove(*this);
}

void SoundSource::Advance(const Node* ears) {
    if (std::exchange(_starting, false)) {
        if (clip) _voice = SoundDevice::TakeVoice(clip);
        if (!_voice) return;
        // Comes before `Start`, which queues the first buffers by the loop setting handed over
        // here.
        AimVoice(ears);
        _voice->Start();
    } else if (_voice) {
        AimVoice(ears);
        // Comes before `HasEnded`, since it restarts a starved voice that would otherwise pass for
        // one at its end.
        _voice->Feed();
        if (_voice->HasEnded()) Stop();
    } else if (!loop) {
        _secondsLeft -= Clock::RealDelta() * std::max(pitch, LowestPitch);
        if (_secondsLeft <= 0) Stop();
    }
}

void SoundSource::AimVoice(const Node* ears) {
    float reach = 0;
    Vec3 direction = Axis::Forward;
    if (ears && spatialBlend > 0) {
        const Vec3 offset = Inverse(ears->Rotation()) * (Position() - ears->Position());
        reach = 1 - InverseLerp(minDistance, maxDistance, Length(offset));
        direction = Lerp(Axis::Forward, Normalized(offset), spatialBlend);
    }
    _voice->Set({.gain = Clamp01(volume) * Lerp(1, reach, spatialBlend),
                 .pitch = std::max(pitch, LowestPitch),
                 .direction = direction,
                 .loop = loop});
}

}  // namespace mt
