/*
 * Passes the state of the scene's sounds to the device once a frame. Both ways of opening close
 * first, which also stops the sources that are playing.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"

namespace mt {

void Mixer::Open() {
    Close();
    if (!SoundDevice::Open()) Log::Warning("Nema uređaja za zvuk; igra se nastavlja bez zvuka.");
}

bool Mixer::OpenLoopback() {
    Close();
    return SoundDevice::OpenLoopback(LoopbackSampleRate);
}

std::vector<Vec2> Mixer::RenderLoopback(float seconds) {
    // Counts stereo pairs: 0.5 seconds make 22050 of them.
    std::vector<Vec2> samples(RoundToInt(seconds * LoopbackSampleRate));
    SoundDevice::RenderLoopback(samples);
    return samples;
}

void Mixer::Close() {
    for (SoundSource& source : SoundSource::Playing) source.Stop();
    SoundDevice::Close();
}

void Mixer::Step() {
    const Node* ears = nullptr;
    // The last listener in the list wins. With none, `ears` stays null and the sources still
    // advance.
    for (const SoundListener& listener : SoundListener::All) ears = &listener.Owner();

    SoundDevice::SetGain(_volume);
    for (SoundSource& source : SoundSource::Playing) source.Advance(ears);
    SoundDevice::FreeUnusedClips();
}

}  // namespace mt
