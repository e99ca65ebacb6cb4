/*
 * Renders a table of clips to WAV files. Each recipe records its clip, which is then scaled to its
 * loudness, trimmed if it plays once, and encoded. The level must be set before the trim, because
 * the trim's floor is measured against full scale and would otherwise cut at a different point of
 * the sound.
 */
#include "sounds/sounds.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "output.h"
#include "sounds/clips.h"

namespace mt::assets {
namespace {

constexpr float PeakCeiling = -1.5f;  ///< Decibels, like every level here, below full scale.
constexpr float TailFloor = -62;
constexpr float LoudnessWindow = 0.2f;

struct Recipe {
    std::string_view name;
    Recording (*record)();
    float loudness;  ///< Of its loudest moment, unless the ceiling holds it lower.
    // A looping clip skips the trim, since a shorter end or a fade would break its join with the
    // beginning.
    bool loops = false;
};

constexpr Recipe Recipes[] = {
    {.name = "muzika_meni", .record = MenuMusic, .loudness = -11, .loops = true},
    {.name = "muzika_istrazivanje", .record = ExplorationMusic, .loudness = -14, .loops = true},
    {.name = "vjetar", .record = Wind, .loudness = -16, .loops = true},
    {.name = "kisa", .record = Rain, .loudness = -23, .loops = true},
    {.name = "grom", .record = Thunder, .loudness = -12},
    {.name = "uzbuna", .record = Alarm, .loudness = -16},
    {.name = "misija", .record = MissionMotif, .loudness = -17},
    {.name = "udarac", .record = Hit, .loudness = -13},
    {.name = "zamah", .record = Swing, .loudness = -19},
    {.name = "vrata", .record = Door, .loudness = -18},
    {.name = "predmet", .record = Pickup, .loudness = -20},
    {.name = "klik", .record = Click, .loudness = -26},
    {.name = "korak_beton", .record = ConcreteStep, .loudness = -26},
    {.name = "korak_metal", .record = MetalStep, .loudness = -25},
    {.name = "korak_trava", .record = GrassStep, .loudness = -28},
    {.name = "korak_drvo", .record = WoodStep, .loudness = -24},
};

// Twenty decibels are a factor of ten: 0 gives 1, -20 gives 0.1 and -6 about 0.5.
float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// The highest root mean square over a window about as long as the ear takes to judge loudness.
float Loudness(const Signal& signal) {
    const size_t window = Samples(LoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: the newest square comes in and the one that leaves the window goes out,
        // so the cost does not grow with the window. The sum is a double to keep the rounding
        // errors of so many steps small.
        energy += Square(signal[i]) - (i >= window ? Square(signal[i - window]) : 0);
        most = std::max(most, energy);
    }
    // The division is by the whole window even when the clip is shorter. A steady 1 that lasts
    // 0.02 s therefore counts as the root of 0.1, about 0.32, and very short clips are given more
    // gain.
    return static_cast<float>(std::sqrt(most / window));
}

void SetLevel(Recording& recording, float decibels) {
    float loudness = 0;
    float peak = 0;
    for (const Signal& channel : recording) {
        loudness = std::max(loudness, Loudness(channel));
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    // One gain for all the channels keeps their balance. With a loudness of 0.1, a peak of 0.9 and
    // a target of -14 dB, the target asks for about 2.0 but the ceiling allows only 0.93, so the
    // ceiling wins.
    const float gain = std::min(Amplitude(decibels) / loudness, Amplitude(PeakCeiling) / peak);
    for (Signal& channel : recording) {
        for (float& sample : channel) sample *= gain;
    }
}

/// A source lives as long as its clip, so a one-shot ends where it can no longer be heard.
void TrimTail(Recording& recording) {
    const float floor = Amplitude(TailFloor);
    // The first channel decides the length for all, as the encoder needs equally long channels. At
    // least one sample is left.
    size_t length = recording.front().size();
    while (length > 1 && std::abs(recording.front()[length - 1]) < floor) --length;
    for (Signal& channel : recording) {
        channel.resize(length);
        // The fade covers the last eighth of what is left: 0.05 s of a 0.4 s clip.
        FadeOut(channel, length * SampleSeconds / 8);
    }
}

std::string EncodeWav(const Recording& recording) {
    constexpr int SampleBytes = 2;
    constexpr int FormatBytes = 16;
    // The header is 44 bytes long, and the size field does not count itself or the "RIFF" before
    // it.
    constexpr int HeaderBytesAfterSize = 36;
    constexpr int PcmEncoding = 1;
    const size_t frameBytes = recording.size() * SampleBytes;
    const size_t dataBytes = recording.front().size() * frameBytes;

    std::string file;
    // Writes the lowest byte first, as WAV requires: 32000 is 0x7D00 and goes out in four bytes as
    // 00 7D 00 00.
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> 8 * i));
    };
    file += "RIFF";
    put(HeaderBytesAfterSize + dataBytes, 4);
    file += "WAVEfmt ";
    put(FormatBytes, 4);
    put(PcmEncoding, 2);
    put(recording.size(), 2);
    put(SampleRate, 4);
    put(SampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(SampleBytes * 8, 2);
    file += "data";
    put(dataBytes, 4);
    for (size_t i = 0; i < recording.front().size(); ++i) {
        // Channels are interleaved, one sample of each in a frame. A negative sample wraps when it
        // becomes a size_t, but its low two bytes are still its two's complement, so -1 is written
        // as FF FF. The peak ceiling keeps the values within 16 bits.
        for (const Signal& channel : recording) put(RoundToInt(channel[i] * INT16_MAX), SampleBytes);
    }
    return file;
}

}  // namespace

void WriteSounds(const std::filesystem::path& dataFolder) {
    MakeEach(Recipes, [&](const Recipe& recipe) {
        Recording recording = recipe.record();
        SetLevel(recording, recipe.loudness);
        if (!recipe.loops) TrimTail(recording);
        WriteAsset(dataFolder / "Audio" / fmt::format("{}.wav", recipe.name), EncodeWav(recording));
    });
}

}  // namespace mt::assets
