#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <utility>

namespace mt {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::weak_ptr<const SoundClip>, ALuint, std::owner_less<>> buffers;

bool StartMixing(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    if (device) context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        SoundDevice::Close();
        return false;
    }
    // Sources work out their own loudness, because they blend flat and placed sound. The device only pans.
    alDistanceModel(AL_NONE);
    return true;
}

ALuint BufferOf(const SoundClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
    }
    return entry->second;
}

}  // namespace

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

void Voice::Set(const Setting& setting) {
    alSourcef(_source, AL_GAIN, setting.gain);
    alSourcef(_source, AL_PITCH, setting.pitch);
    alSourcei(_source, AL_LOOPING, setting.loop);
    // OpenAL's listener rests at the origin, looking along -z.
    alSource3f(_source, AL_POSITION, setting.direction.x, setting.direction.y, -setting.direction.z);
}

void Voice::Start() {
    alSourcePlay(_source);
}

bool Voice::HasEnded() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

bool SoundDevice::Open() {
    return StartMixing(alcOpenDevice(nullptr), nullptr);
}

bool SoundDevice::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return StartMixing(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void SoundDevice::RenderLoopback(std::span<Vec2> samples) {
    if (context) alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

void SoundDevice::Close() {
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void SoundDevice::SetGain(float gain) {
    if (context) alListenerf(AL_GAIN, gain);
}

std::unique_ptr<Voice> SoundDevice::TakeVoice(const SoundClipPtr& clip) {
    if (!context) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (!alIsSource(source)) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // A stereo clip is already mixed for two speakers; panning its sides again would narrow it.
    if (clip->channels == 2) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return std::make_unique<Voice>(source, clip);
}

void SoundDevice::FreeUnusedClips() {
    std::erase_if(buffers, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

}  // namespace mt
