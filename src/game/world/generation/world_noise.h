#pragma once

#include <cstdint>

namespace mt {

/// The noise and hashes that shape the open world. Pure, the same on every device, and safe on any thread.
class WNoise {
public:
    /// Gradient noise in [0, 1]: exactly 0.5 on the integer lattice, repeating every 256 units.
    static float Noise(float x, float y);
    /// A fractal sum of `Noise` over at least one octave, in [0, 1].
    static float Fbm(float x, float y, int octaves);
    /// Fractal noise folded into sharp crests, in [0, 1].
    static float Ridged(float x, float y, int octaves);

    /// The order of the arguments matters.
    static constexpr std::uint32_t Hash(int a, int b, int c) {
        std::uint32_t h = static_cast<std::uint32_t>(b) * 668265263U + static_cast<std::uint32_t>(a) * 374761393U +
                          static_cast<std::uint32_t>(c) * 1442695041U + 1013904223U;
        h ^= h >> 13;
        h *= 1274126177U;
        return h ^ (h >> 16);
    }

    /// `Hash` as a real in [0, 1).
    static constexpr float Rand(int a, int b, int c) {
        return static_cast<float>(Hash(a, b, c) & 0xFFFFFFU) / 16777216.0f;
    }

    /// Eases from 0 at and below `low` to 1 at and above `high`.
    static constexpr float Smooth(float low, float high, float x) {
        const float t = (x - low) / (high - low);
        if (t < 0) return 0;
        if (t > 1) return 1;
        return t * t * (3 - 2 * t);
    }
};

}  // namespace mt
