#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mt {

/// A sound. A short one is whole in memory; a long one, such as a piece of music, stays in its file and is read a
/// little at a time while it plays. It is plain data: the mixer hands it to the device when it is first played.
struct SoundClip {
    /// Where the samples of a clip that is read while it plays lie in its file.
    struct Source {
        std::filesystem::path file;
        size_t offset = 0;  ///< Of the first sample.
        int bytesPerSample = 2;
        size_t frames = 0;
    };

    int sampleRate = 0;
    int channels = 1;              ///< 1 or 2. Only a mono clip can be heard from a direction.
    std::vector<int16_t> samples;  ///< Left and right alternate. Empty for a clip that has a `source`.
    std::optional<Source> source;

    size_t Frames() const { return source ? source->frames : samples.size() / channels; }
    float Duration() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
    /// Up to `count` frames from `first` on, fewer at the clip's end, and none when its file can no longer be read.
    std::vector<int16_t> ReadFrames(size_t first, size_t count) const;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// A mono clip from samples in -1..1; louder ones are cut off.
SoundClipPtr MakeSoundClip(std::span<const float> samples, int sampleRate);

/// The clip in a WAV file of 16- or 24-bit PCM. Null for any other file, a damaged one included.
SoundClipPtr DecodeWav(std::string_view file);

/// Reads a resource such as "Audio/klik". A long one is left in its file, whatever chunks come before its samples. Null
/// when it is missing, and also, with one warning, when it is damaged or `Files::ReadData` leaves it out.
SoundClipPtr LoadSoundClip(std::string_view resource);

}  // namespace mt
