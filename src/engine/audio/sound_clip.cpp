#include "engine/audio/sound_clip.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <utility>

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
/// Where a file's headers are looked for.
constexpr size_t HeadBytes = 64 << 10;
/// A longer clip, such as a piece of music or a long loop, is read from its file while it plays.
constexpr size_t MostBytesInMemory = 1 << 20;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << 8 * i;
    return value;
}

struct Chunk {
    size_t body = 0;
    size_t size = 0;
};

/// Looks through the chunk headers within `head`, the start of a file of `fileSize` bytes. Empty when the file has no
/// such chunk or ends inside it.
std::optional<Chunk> FindChunk(std::string_view head, size_t fileSize, std::string_view id) {
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= head.size();) {
        const size_t body = at + ChunkHeaderSize;
        const size_t size = LittleEndian(head, at + id.size(), 4);
        if (size > fileSize - body) break;
        if (head.substr(at, id.size()) == id) return Chunk{body, size};
        at = body + size + size % 2;
    }
    return {};
}

bool IsPcm(std::string_view format) {
    if (format.size() < FormatSize) return false;
    const bool extended = LittleEndian(format, 0, 2) == ExtendedEncoding && format.size() >= ExtendedEncodingAt + 2;
    return LittleEndian(format, extended ? ExtendedEncodingAt : 0, 2) == PcmEncoding;
}

/// A clip without its samples, but with where they lie in the file; empty for a file that is no such clip.
std::optional<SoundClip> ReadHeader(std::string_view head, size_t fileSize) {
    if (head.size() < FileHeaderSize || !head.starts_with("RIFF") || head.substr(8, 4) != "WAVE") return {};
    const std::optional<Chunk> formatChunk = FindChunk(head, fileSize, "fmt ");
    if (!formatChunk || formatChunk->body + formatChunk->size > head.size()) return {};
    const std::string_view format = head.substr(formatChunk->body, formatChunk->size);
    if (!IsPcm(format)) return {};

    const uint32_t channels = LittleEndian(format, 2, 2);
    const uint32_t sampleRate = LittleEndian(format, 4, 4);
    const uint32_t bits = LittleEndian(format, 14, 2);
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > HighestSampleRate) return {};
    if (bits != 16 && bits != 24) return {};

    const std::optional<Chunk> data = FindChunk(head, fileSize, "data");
    const int stride = static_cast<int>(bits / 8);
    const size_t frames = data ? data->size / (stride * channels) : 0;
    if (frames == 0) return {};
    return SoundClip{.sampleRate = static_cast<int>(sampleRate),
                     .channels = static_cast<int>(channels),
                     .source = SoundClip::Source{.offset = data->body, .bytesPerSample = stride, .frames = frames}};
}

/// Each sample's top two bytes are kept. The file's byte order is the machine's.
std::vector<int16_t> ToSamples(std::string_view bytes, int bytesPerSample) {
    static_assert(std::endian::native == std::endian::little);
    std::vector<int16_t> samples(bytes.size() / bytesPerSample);
    for (size_t i = 0; i < samples.size(); ++i) std::memcpy(&samples[i], &bytes[(i + 1) * bytesPerSample - 2], 2);
    return samples;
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

std::vector<int16_t> SoundClip::ReadFrames(size_t first, size_t count) const {
    first = std::min(first, Frames());
    count = std::min(count, Frames() - first);
    if (!source) {
        const auto from = samples.begin() + static_cast<ptrdiff_t>(first * channels);
        return {from, from + static_cast<ptrdiff_t>(count * channels)};
    }
    const size_t frameBytes = static_cast<size_t>(source->bytesPerSample) * channels;
    const std::optional<std::string> bytes =
        Files::ReadPart(source->file, source->offset + first * frameBytes, count * frameBytes);
    if (!bytes) return {};
    // Whole frames only, should the file have been cut short since it was opened.
    return ToSamples(std::string_view(*bytes).substr(0, bytes->size() / frameBytes * frameBytes),
                     source->bytesPerSample);
}

SoundClipPtr DecodeWav(std::string_view file) {
    std::optional<SoundClip> clip = ReadHeader(file, file.size());
    if (!clip) return nullptr;
    const SoundClip::Source where = *std::exchange(clip->source, std::nullopt);
    clip->samples = ToSamples(file.substr(where.offset, where.frames * where.bytesPerSample * clip->channels),
                              where.bytesPerSample);
    return std::make_shared<SoundClip>(std::move(*clip));
}

SoundClipPtr LoadSoundClip(std::string_view resource) {
    const std::filesystem::path path = Paths::Data() / fmt::format("{}.wav", resource);
    size_t size = 0;
    const std::optional<std::string> head = Files::ReadPart(path, 0, HeadBytes, &size);
    if (!head) return nullptr;
    if (head->size() == size) return DecodeWav(*head);
    // A file whose samples are not found near its start is read whole, as a short one is.
    std::optional<SoundClip> clip = ReadHeader(*head, size);
    if (clip && clip->Frames() * clip->channels * clip->source->bytesPerSample > MostBytesInMemory) {
        clip->source->file = path;
        return std::make_shared<SoundClip>(std::move(*clip));
    }
    const std::optional<std::string> file = Files::Read(path, MostBytes);
    return file ? DecodeWav(*file) : nullptr;
}

}  // namespace mt
