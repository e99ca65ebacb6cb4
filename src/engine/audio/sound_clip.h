#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace mt {

/// A sound, whole in memory. It is plain data: the mixer hands it to the device when it is first played.
struct SoundClip {
    int sampleRate = 0;
    int channels = 1;              ///< 1 or 2. Only a mono clip can be heard from a direction.
    std::vector<int16_t> samples;  ///< Left and right alternate.

    float Duration() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// A mono clip from samples in -1..1; louder ones are cut off.
SoundClipPtr MakeSoundClip(std::span<const float> samples, int sampleRate);

/// The clip in a WAV file of 16- or 24-bit PCM. Null for any other file, a damaged one included.
SoundClipPtr DecodeWav(std::string_view file);

/// Reads a resource such as "Audio/klik". Null when it is missing or damaged.
SoundClipPtr LoadSoundClip(std::string_view resource);

}  // namespace mt
