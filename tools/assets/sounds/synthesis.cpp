/*
 * Makes struck, puffed and thumping sounds sample by sample, mixes and loops signals, and adds a
 * room's echoes. The decaying sounds are cut off after the same number of decay times. The room is
 * a network of delay lines that feed one another, fed with the mean of the channels. Filters,
 * phases and delay lines carry state from one sample to the next, so samples must be computed once
 * each and in order.
 */
#include "sounds/synthesis.h"

#include <numeric>
#include <utility>

namespace mt::assets {
namespace {

/// After this many decay times a sound is 60 dB down.
constexpr float DecaysToSilence = 6.9f;

// A ring buffer in which the oldest sample sits where the next will be written. Read Oldest before
// Push, which overwrites it.
class DelayLine {
public:
    // Setting the lowest bit makes the length odd and never zero: 0.0047 s is 150 samples and
    // becomes 151.
    explicit DelayLine(float seconds) : _samples(Samples(seconds) | 1) {}

    float Oldest() const { return _samples[_at]; }
    void Push(float sample) {
        _samples[_at] = sample;
        if (++_at == _samples.size()) _at = 0;
    }

    /// Smears a sound in time without colouring it.
    float Diffuse(float input) {
        constexpr float Feedback = 0.62f;
        // An all-pass: the echo fed back and the input taken off the output use the same factor,
        // so all frequencies pass equally strong. The factor must stay below 1 or the echoes would
        // grow.
        const float stored = input + Feedback * Oldest();
        const float output = Oldest() - Feedback * stored;
        Push(stored);
        return output;
    }

private:
    Signal _samples;
    size_t _at = 0;
};

/// Eight paths between the walls, each of which scatters into all the others.
class Echoes {
public:
    // The share of the way that a one-pole low-pass moves towards its input in one sample. A
    // brightness of 4200 Hz gives about 0.56.
    explicit Echoes(const Room& room) : _openness(1 - std::exp(-2 * Pi * room.brightness * SampleSeconds)) {
        for (const float seconds : {0.0047f, 0.0083f, 0.0131f, 0.0223f}) _diffusers.emplace_back(seconds * room.size);
        for (const float seconds : {0.0431f, 0.0533f, 0.0619f, 0.0737f, 0.0859f, 0.0971f, 0.1129f, 0.1277f}) {
            // The loss in one pass, chosen so that long and short paths die away together, 60 dB
            // down after room.seconds. With size 1 and 4.2 s, the shortest path keeps about 0.93.
            _paths.push_back({.line = DelayLine(seconds * room.size),
                              .gain = std::exp(-DecaysToSilence * seconds * room.size / room.seconds)});
        }
    }

    /// What the left and the right ear get.
    Vec2 Next(float input) {
        for (DelayLine& diffuser : _diffusers) input = diffuser.Diffuse(input);
        float sum = 0;
        // All the arrivals must be known before the first push, because each path is fed from the
        // sum.
        for (Path& path : _paths) {
            path.arriving += _openness * (path.gain * path.line.Oldest() - path.arriving);
            sum += path.arriving;
        }
        Vec2 ears;
        for (size_t i = 0; i < _paths.size(); ++i) {
            // This mixing keeps the energy, so only the gains and the low-pass let the sound die.
            // If 1 arrives on one path alone, that path gets back 0.75 and the other seven -0.25
            // each, and the squares again add up to 1.
            _paths[i].line.Push(input + _paths[i].arriving - sum * 2 / _paths.size());
            // Even paths go left and odd ones right, and every second pair is turned over.
            ears[i % 2] += i % 4 < 2 ? _paths[i].arriving : -_paths[i].arriving;
        }
        return ears / 2.0f;
    }

private:
    struct Path {
        DelayLine line;
        float gain;
        float arriving = 0;
    };

    float _openness;
    std::vector<DelayLine> _diffusers;
    std::vector<Path> _paths;
};

}  // namespace

void Add(Signal& mix, const Signal& part, float at, float gain) {
    const size_t start = Samples(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

void FadeOut(Signal& signal, float seconds) {
    const size_t count = std::min(signal.size(), Samples(seconds));
    // Counts back from the end, so the very last sample becomes 0.
    for (size_t i = 0; i < count; ++i) signal[signal.size() - 1 - i] *= SmoothStep(static_cast<float>(i) / count);
}

Signal WrapRound(const Signal& signal, float seconds) {
    Signal loop(Samples(seconds));
    // A tail longer than the loop goes round as often as it needs. The loop must have at least one
    // sample.
    for (size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

Signal Ring(const std::vector<Mode>& modes) {
    Signal signal;
    for (const Mode& mode : modes) {
        // A mode at or above half the sample rate would fold back to a lower, false pitch.
        if (2 * mode.hertz >= SampleRate) continue;
        // A decaying sine follows from its last two samples.
        const double radius = std::exp(-SampleSeconds / static_cast<double>(mode.decay));
        const double angle = 2 * std::numbers::pi * mode.hertz * SampleSeconds;
        const double pull = 2 * radius * std::cos(angle);
        double now = 0;
        double next = mode.gain * radius * std::sin(angle);
        Add(signal, Synthesize(mode.decay * DecaysToSilence, [&](float) {
                const double sample = std::exchange(now, next);
                next = pull * now - radius * radius * sample;
                return static_cast<float>(sample);
            }));
    }
    return signal;
}

Signal Burst(const Puff& puff, int seed) {
    Hiss hiss(seed);
    Filter filter(puff.hertz, puff.resonance);
    return Synthesize(puff.attack + puff.decay * DecaysToSilence,
                      [&](float time) { return filter.Band(hiss()) * Strike(time, puff.attack, puff.decay); });
}

Signal Thump(float hertz, float decay) {
    Phase phase;
    return Synthesize(decay * DecaysToSilence, [&](float time) {
        // The pitch starts at 1.8 times `hertz`: for 50 Hz it falls from 90 to about 53 within one
        // decay.
        return std::sin(phase.NextRadians(hertz * (1 + 0.8f * std::exp(-2.5f * time / decay)))) *
               Strike(time, 0.002f, decay);
    });
}

Recording Reverberate(Recording dry, const Room& room) {
    // The added silence gives the echoes room to ring out.
    const size_t length = std::max(dry.front().size(), dry.back().size()) + Samples(room.seconds);
    for (Signal& channel : dry) channel.resize(length);

    Echoes echoes(room);
    Filter boom(110);  // Bass that lingers only muddies the sound.
    for (size_t i = 0; i < length; ++i) {
        const Vec2 ears = echoes.Next(boom.High(std::midpoint(dry.front()[i], dry.back()[i])));
        for (size_t side = 0; side < dry.size(); ++side) dry[side][i] += room.wetness * ears[side];
    }
    return dry;
}

}  // namespace mt::assets
