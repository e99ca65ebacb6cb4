#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <utility>

namespace mt {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::weak_ptr<const SoundClip>, ALuint, std::owner_less<>> buffers;

/// A clip that is read from its file has this many seconds queued, enough to outlast the longest frame, a scene's load.
constexpr int StreamBuffers = 8;
constexpr float StreamBufferSeconds = 0.5f;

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

ALenum FormatOf(const SoundClip& clip) {
    return clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

ALuint BufferOf(const SoundClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, FormatOf(*clip), clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
    }
    return entry->second;
}

/// The frames of one of the buffers that a clip read from its file is queued in.
size_t StreamFrames(const SoundClip& clip) {
    return std::max<size_t>(static_cast<size_t>(static_cast<float>(clip.sampleRate) * StreamBufferSeconds), 1);
}

}  // namespace

Voice::Voice(unsigned source, SoundClipPtr clip) : _source(source), _clip(std::move(clip)) {
    if (_clip->source) {
        _buffers.resize(StreamBuffers);
        alGenBuffers(StreamBuffers, _buffers.data());
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(BufferOf(_clip)));
    }
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void Voice::Set(const Setting& setting) {
    alSourcef(_source, AL_GAIN, setting.gain);
    alSourcef(_source, AL_PITCH, setting.pitch);
    // A clip that is read from its file loops by being read from its start again.
    _loop = setting.loop;
    alSourcei(_source, AL_LOOPING, setting.loop && _buffers.empty());
    // OpenAL's listener rests at the origin, looking along -z.
    alSource3f(_source, AL_POSITION, setting.direction.x, setting.direction.y, -setting.direction.z);
}

void Voice::Start() {
    for (const ALuint buffer : _buffers) {
        if (!Queue(buffer)) break;
    }
    alSourcePlay(_source);
}

void Voice::Feed() {
    if (_buffers.empty()) return;
    ALint done = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &done);
    std::vector<ALuint> played(std::max(done, 0));
    alSourceUnqueueBuffers(_source, static_cast<ALsizei>(played.size()), played.data());
    for (const ALuint buffer : played) {
        if (!Queue(buffer)) break;
    }
    // A frame longer than the queue starves it, and the source stops before its end.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(_source);
}

bool Voice::Queue(ALuint buffer) {
    if (_nextFrame >= _clip->Frames() && _loop) _nextFrame = 0;
    const std::vector<int16_t> samples = _clip->ReadFrames(_nextFrame, StreamFrames(*_clip));
    if (samples.empty()) return false;
    _nextFrame += samples.size() / _clip->channels;
    alBufferData(buffer, FormatOf(*_clip), samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 _clip->sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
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
