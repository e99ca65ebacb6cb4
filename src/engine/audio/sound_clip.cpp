#include "engine/audio/sound_clip.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace mt {
namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
/// Far beyond the few that tools write (a list of tags, padding, cue points): a file of more is no sound.
constexpr int MostChunks = 256;
constexpr size_t FormatSize = 16;
constexpr uint32_t PcmEncoding = 1;
constexpr uint32_t ExtendedEncoding = 0xFFFE;  ///< The real encoding follows further on.
constexpr size_t ExtendedEncodingAt = 24;
constexpr size_t FormatBytesRead = ExtendedEncodingAt + 2;
constexpr uint32_t HighestSampleRate = 384000;
/// Read first, as it holds the headers of most files.
constexpr size_t HeadBytes = 64 << 10;
/// A RIFF file gives its length in 32 bits: a longer one is no sound.
constexpr size_t MostFileBytes = size_t{UINT32_MAX} + 8;
/// A longer clip, such as a piece of music or a long loop, is read from its file while it plays.
constexpr size_t MostBytesInMemory = 1 << 20;

/// Up to `count` bytes from `offset` on, fewer at the end of the file; empty when it can no longer be read.
using ReadBytes = std::function<std::optional<std::string>(size_t offset, size_t count)>;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << 8 * i;
    return value;
}

struct Chunk {
    size_t body = 0;
    size_t size = 0;
};

/// Walks the chunks of a file of `fileSize` bytes by their headers alone, so that those before the one looked for cost
/// nothing however long they are. Empty when the file has no such chunk or ends inside it.
std::optional<Chunk> FindChunk(const ReadBytes& read, size_t fileSize, std::string_view id) {
    size_t at = FileHeaderSize;
    for (int chunk = 0; chunk < MostChunks && at + ChunkHeaderSize <= fileSize; ++chunk) {
        const std::optional<std::string> header = read(at, ChunkHeaderSize);
        if (!header || header->size() < ChunkHeaderSize) break;
        const size_t body = at + ChunkHeaderSize;
        const size_t size = LittleEndian(*header, 4, 4);
        if (size > fileSize - body) break;
        if (header->starts_with(id)) return Chunk{body, size};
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
std::optional<SoundClip> ReadHeader(const ReadBytes& read, size_t fileSize) {
    const std::optional<std::string> head = read(0, FileHeaderSize);
    if (!head || head->size() < FileHeaderSize || !head->starts_with("RIFF") || head->substr(8, 4) != "WAVE") return {};
    const std::optional<Chunk> formatChunk = FindChunk(read, fileSize, "fmt ");
    if (!formatChunk) return {};
    const std::optional<std::string> format = read(formatChunk->body, std::min(formatChunk->size, FormatBytesRead));
    if (!format || !IsPcm(*format)) return {};

    const uint32_t channels = LittleEndian(*format, 2, 2);
    const uint32_t sampleRate = LittleEndian(*format, 4, 4);
    const uint32_t bits = LittleEndian(*format, 14, 2);
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > HighestSampleRate) return {};
    if (bits != 16 && bits != 24) return {};

    const std::optional<Chunk> data = FindChunk(read, fileSize, "data");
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

size_t SampleBytes(const SoundClip& clip) {
    return clip.source->frames * clip.source->bytesPerSample * clip.channels;
}

/// A short clip whole, and a long one left in `file`, which is empty when the bytes are all in memory.
SoundClipPtr Decode(const ReadBytes& read, size_t fileSize, const std::filesystem::path& file) {
    std::optional<SoundClip> clip = ReadHeader(read, fileSize);
    if (!clip) return nullptr;
    const size_t sampleBytes = SampleBytes(*clip);
    if (!file.empty() && sampleBytes > MostBytesInMemory) {
        clip->source->file = file;
        return std::make_shared<SoundClip>(std::move(*clip));
    }
    const SoundClip::Source where = *std::exchange(clip->source, std::nullopt);
    const std::optional<std::string> bytes = read(where.offset, sampleBytes);
    if (!bytes) return nullptr;
    clip->samples = ToSamples(*bytes, where.bytesPerSample);
    return std::make_shared<SoundClip>(std::move(*clip));
}

/// The clip of a file whose first bytes are `head`, of `size` bytes in all.
SoundClipPtr ReadClip(const std::filesystem::path& path, const std::string& head, size_t size) {
    const ReadBytes read = [&](size_t offset, size_t count) -> std::optional<std::string> {
        if (offset + count <= head.size()) return head.substr(offset, count);
        return Files::ReadPart(path, offset, count);
    };
    return Decode(read, size, path);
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
    const ReadBytes read = [file](size_t offset, size_t count) {
        return std::string(file.substr(std::min(offset, file.size()), count));
    };
    return Decode(read, file.size(), {});
}

SoundClipPtr LoadSoundClip(std::string_view resource) {
    const std::filesystem::path path = Paths::Data() / fmt::format("{}.wav", resource);
    size_t size = 0;
    const std::optional<std::string> head = Files::ReadData(path, "sound", MostFileBytes, HeadBytes, &size);
    if (!head) return nullptr;  // A missing one plays nothing, as the game allows for.
    SoundClipPtr clip = ReadClip(path, *head, size);
    if (!clip) Log::Warning("The sound {} is damaged", path.string());
    return clip;
}

}  // namespace mt
