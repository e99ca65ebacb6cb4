#include "engine/audio/sound_clip.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "engine/base/files.h"
#include "engine/base/math.h"

namespace mt {
namespace {

/// Far beyond our longest music.
constexpr size_t MostBytes = 256 << 20;
constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatSize = 16;
constexpr uint32_t PcmEncoding = 1;
constexpr uint32_t ExtendedEncoding = 0xFFFE;  ///< The real encoding follows further on.
constexpr size_t ExtendedEncodingAt = 24;
constexpr uint32_t HighestSampleRate = 384000;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << 8 * i;
    return value;
}

/// Empty when the file has no such chunk or ends inside it.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const size_t body = at + ChunkHeaderSize;
        const size_t size = LittleEndian(file, at + id.size(), 4);
        if (size > file.size() - body) break;
        if (file.substr(at, id.size()) == id) return file.substr(body, size);
        at = body + size + size % 2;
    }
    return {};
}

bool IsPcm(std::string_view format) {
    if (format.size() < FormatSize) return false;
    const bool extended = LittleEndian(format, 0, 2) == ExtendedEncoding && format.size() >= ExtendedEncodingAt + 2;
    return LittleEndian(format, extended ? ExtendedEncodingAt : 0, 2) == PcmEncoding;
}

}  // namespace

SoundClipPtr MakeSoundClip(std::span<const float> samples, int sampleRate) {
    SoundClip clip{.sampleRate = sampleRate};
    clip.samples.reserve(samples.size());
    for (const float sample : samples) {
        clip.samples.push_back(static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX)));
    }
    return std::make_shared<SoundClip>(std::move(clip));
}

SoundClipPtr DecodeWav(std::string_view file) {
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return nullptr;
    const std::string_view format = FindChunk(file, "fmt ");
    if (!IsPcm(format)) return nullptr;

    const uint32_t channels = LittleEndian(format, 2, 2);
    const uint32_t sampleRate = LittleEndian(format, 4, 4);
    const uint32_t bits = LittleEndian(format, 14, 2);
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > HighestSampleRate) return nullptr;
    if (bits != 16 && bits != 24) return nullptr;

    const std::string_view data = FindChunk(file, "data");
    const size_t stride = bits / 8;
    SoundClip clip{.sampleRate = static_cast<int>(sampleRate), .channels = static_cast<int>(channels)};
    clip.samples.resize(data.size() / (stride * channels) * channels);
    // Each sample's top two bytes are kept. The file's byte order is the machine's.
    static_assert(std::endian::native == std::endian::little);
    for (size_t i = 0; i < clip.samples.size(); ++i) std::memcpy(&clip.samples[i], &data[(i + 1) * stride - 2], 2);
    return clip.samples.empty() ? nullptr : std::make_shared<SoundClip>(std::move(clip));
}

SoundClipPtr LoadSoundClip(std::string_view resource) {
    const std::optional<std::string> file = Files::Read(Paths::Data() / fmt::format("{}.wav", resource), MostBytes);
    return file ? DecodeWav(*file) : nullptr;
}

}  // namespace mt
