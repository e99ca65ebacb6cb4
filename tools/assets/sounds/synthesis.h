#pragma once

// The bricks of synthesis: a signal is a row of samples, usually made by a function of time from noise, sines and
// filters. Times are seconds and frequencies hertz.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace mt::assets {

inline constexpr int SampleRate = 32000;
inline constexpr float SampleSeconds = 1.0f / SampleRate;

using Signal = std::vector<float>;
/// One signal for each channel, all equally long: a single one, or left and right.
using Recording = std::vector<Signal>;

inline size_t Samples(float seconds) {
    return static_cast<size_t>(RoundToInt(static_cast<double>(seconds) * SampleRate));
}

/// Calls `sample(time)` for each sample in order.
template <class Sample>
Signal Synthesize(float seconds, Sample sample) {
    Signal signal(Samples(seconds));
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = sample(static_cast<float>(i) * SampleSeconds);
    return signal;
}

/// Adds `part` from time `at`, lengthening `mix` if need be.
void Add(Signal& mix, const Signal& part, float at = 0, float gain = 1);

/// Brings the end down to silence.
void FadeOut(Signal& signal, float seconds);

/// Cuts to `seconds` and adds what rang on past them to the start, so that the end leads into the beginning.
Signal WrapRound(const Signal& signal, float seconds);

/// An envelope that rises to nearly 1 in `attack` and then falls by a factor e in every `decay`.
inline float Strike(float time, float attack, float decay) {
    return SmoothStep(time / attack) * std::exp(-time / decay);
}

/// An envelope that rises, holds, and is back at 0 after `seconds`.
inline float Swell(float time, float seconds, float rise, float fall) {
    return SmoothStep(time / rise) * SmoothStep((seconds - time) / fall);
}

/// White noise, which also serves as dice.
class Hiss {
public:
    explicit Hiss(int seed) : _state(static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15u + 1) {}

    /// -1..1.
    float operator()() {
        _state = _state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(_state >> 40) * 0x1p-23f - 1;
    }
    float Between(float low, float high) { return Lerp(low, high, (*this)() * 0.5f + 0.5f); }

private:
    uint64_t _state;
};

/// The phase of an oscillator whose frequency may change.
class Phase {
public:
    explicit Phase(float start = 0) : _turns(start) {}

    /// Moves on by one sample; 0..1.
    float Next(float hertz) {
        _turns += hertz * SampleSeconds;
        if (_turns >= 1) _turns -= 1;
        return _turns;
    }
    float NextRadians(float hertz) { return 2 * Pi * Next(hertz); }

    /// A sawtooth in -1..1, its jump rounded so that it does not alias.
    float NextSaw(float hertz) {
        const float turns = Next(hertz);
        const float step = hertz * SampleSeconds;
        if (turns < step) return 2 * turns - 1 + Square(1 - turns / step);
        if (turns > 1 - step) return 2 * turns - 1 - Square(1 - (1 - turns) / step);
        return 2 * turns - 1;
    }

private:
    float _turns;
};

/// A two-pole state-variable filter, which stays stable while it is retuned. Call one of its outputs once a sample.
class Filter {
public:
    explicit Filter(float hertz, float resonance = 0.7f) : _damping(1 / resonance) { Tune(hertz); }

    Filter& Tune(float hertz) {
        _step = std::tan(Pi * hertz * SampleSeconds);
        _scale = 1 / (1 + _step * (_step + _damping));
        return *this;
    }

    float Low(float input) { return Process(input).x; }
    /// Passes its own frequency at full strength, however narrow it is.
    float Band(float input) { return Process(input).y * _damping; }
    float High(float input) { return Process(input).z; }

private:
    Vec3 Process(float input) {
        const float high = (input - (_damping + _step) * _bandState - _lowState) * _scale;
        const float band = _step * high + _bandState;
        const float low = _step * band + _lowState;
        _bandState = band + _step * high;
        _lowState = low + _step * band;
        return {low, band, high};
    }

    float _damping;
    float _step = 0;
    float _scale = 0;
    float _bandState = 0;
    float _lowState = 0;
};

/// One of the ways in which a struck body rings.
struct Mode {
    float hertz;
    float decay;  ///< Seconds to fall by a factor e.
    float gain;
};
Signal Ring(const std::vector<Mode>& modes);

/// A puff of noise around one frequency.
struct Puff {
    float hertz;
    float attack;
    float decay;
    float resonance = 0.8f;
};
Signal Burst(const Puff& puff, int seed);

/// A low sine that drops in pitch as it dies: a drum skin, a heel, a body.
Signal Thump(float hertz, float decay);

/// The space that a sound is heard in.
struct Room {
    float seconds;     ///< Until the echoes have fallen by 60 dB.
    float size;        ///< 1 for a factory hall.
    float brightness;  ///< The frequency above which the walls swallow sound.
    float wetness;
};

/// The sound with the room's echoes, longer by their tail.
Recording Reverberate(Recording dry, const Room& room);

}  // namespace mt::assets
