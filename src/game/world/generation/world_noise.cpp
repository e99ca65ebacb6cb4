/*
 * Turns coordinates into repeatable noise: a table shuffled from a fixed seed picks a gradient for
 * each lattice corner, and `Noise` blends the four around a point. `Fbm` and `Ridged` add octaves
 * of it and divide by the total weight, which keeps them in the same range. The table is made on
 * the first call and only read afterwards.
 */
#include "game/world/generation/world_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "game/world/generation/seeded_random.h"

namespace mt {
namespace {

// Another seed gives another table and so another world; peers agree only while they share it.
constexpr int WorldSeed = 1666;
// A power of two, since `Noise` wraps coordinates with a bit mask.
constexpr int Period = 256;

/// A shuffle of 0..255, written twice so that the sum of two entries is still an index.
using Permutation = std::array<std::uint8_t, 2 * Period>;

Permutation Shuffled() {
    Permutation table{};
    std::iota(table.begin(), table.begin() + Period, 0);
    SeededRandom random(WorldSeed);
    for (int i = Period - 1; i > 0; --i) std::swap(table[i], table[random.NextBelow(i + 1)]);
    std::copy_n(table.begin(), Period, table.begin() + Period);
    return table;
}

// Its first and second derivatives are zero at 0 and 1, so no creases show along the lattice
// lines.
float Fade(float t) {
    return t * t * t * ((t * 6 - 15) * t + 10);
}

/// The dot product with one of eight directions. A table, since a branch on a hash cannot be predicted.
float Grad(int hash, float x, float y) {
    static constexpr std::array<float, 8> DirectionX{1, -1, 1, -1, 1, -1, 0, 0};
    static constexpr std::array<float, 8> DirectionY{1, 1, -1, -1, 0, 0, 1, -1};
    return DirectionX[hash & 7] * x + DirectionY[hash & 7] * y;
}

float Blend(float a, float b, float t) {
    return a + t * (b - a);
}

}  // namespace

float WNoise::Noise(float x, float y) {
    static const Permutation table = Shuffled();
    // Floor, not a plain cast: -0.25 must fall in cell -1 with a fraction of 0.75.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // At most 255 + 255 = 510, and the upper corners add 1, which is the table's last index.
    const int left = table[ix & (Period - 1)] + (iy & (Period - 1));
    const int right = table[(ix & (Period - 1)) + 1] + (iy & (Period - 1));

    const float u = Fade(fx);
    const float lower = Blend(Grad(table[left], fx, fy), Grad(table[right], fx - 1, fy), u);
    const float upper = Blend(Grad(table[left + 1], fx, fy - 1), Grad(table[right + 1], fx - 1, fy - 1), u);
    return std::clamp(Blend(lower, upper, Fade(fy)) * 0.5f + 0.5f, 0.0f, 1.0f);
}

float WNoise::Fbm(float x, float y, int octaves) {
    float sum = 0;
    float total = 0;
    float amplitude = 0.5f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Noise(x, y);
        total += amplitude;
        // Without the shift every octave would have a lattice point at the origin and give 0.5
        // there.
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.3f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

float WNoise::Ridged(float x, float y, int octaves) {
    float sum = 0;
    float total = 0;
    float amplitude = 0.5f;
    for (int i = 0; i < octaves; ++i) {
        // Noise of 0.5 becomes a crest of 1; 0.25 becomes 0.5, and 0.25 once squared.
        const float crest = 1 - std::abs(2 * Noise(x, y) - 1);
        sum += amplitude * (crest * crest);
        total += amplitude;
        x = x * 2.1f + 5.3f;
        y = y * 2.1f - 1.7f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

}  // namespace mt
