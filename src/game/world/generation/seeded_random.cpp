/*
 * Keeps a ring of 55 numbers and makes each new one by subtracting an entry 21 places ahead from
 * the oldest, then storing the result in its place. The constructor fills and stirs the ring,
 * NextInt advances it, and the other draws are built on NextInt, so a call added or dropped
 * anywhere shifts all that follow.
 */
#include "game/world/generation/seeded_random.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>

namespace mt {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t GoldenSeed = 161803398;
constexpr int Lag = 55;
constexpr int WarmUpRounds = 4;

/// Large seeds leave negative entries in the state, whose differences wrap in 32 bits.
std::int32_t WrappedDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + Modulus : value;
}

}  // namespace

SeededRandom::SeededRandom() : SeededRandom(static_cast<std::int32_t>(std::random_device{}())) {}

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest 32-bit integer has no positive counterpart, so `abs` cannot take it.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
    std::int32_t previous = GoldenSeed - magnitude;
    std::int32_t current = 1;
    _state[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on visit 1 to 54 once each and
        // never reach 0.
        const int slot = 21 * i % Lag;
        _state[slot] = current;
        current = Lifted(WrappedDifference(previous, current));
        previous = _state[slot];
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int i = 1; i <= Lag; ++i) _state[i] = Lifted(WrappedDifference(_state[i], _state[1 + (i + 30) % Lag]));
    }
}

int SeededRandom::NextInt() {
    _next = _next % Lag + 1;
    _lagged = _lagged % Lag + 1;
    const std::int32_t difference = WrappedDifference(_state[_next], _state[_lagged]);
    // The modulus itself is lowered by one, which keeps NextUnit below 1.
    _state[_next] = difference == Modulus ? Modulus - 1 : Lifted(difference);
    return _state[_next];
}

int SeededRandom::NextBelow(int max) {
    return static_cast<int>(NextUnit() * max);
}

int SeededRandom::NextRange(int min, int max) {
    const std::int64_t range = std::int64_t{max} - min;
    // The product is truncated before `min` is added, so negative bounds round like positive ones:
    // from -3 to 2, a unit of 0.5 gives 2 - 3 = -1. Equal bounds still use up a draw.
    if (range <= Modulus) return static_cast<int>(NextUnit() * static_cast<double>(range)) + min;

    const int magnitude = NextInt();
    const int sample = NextInt() % 2 == 0 ? -magnitude : magnitude;
    // The signed sample is shifted to 0 and up, then divided by one more than its largest value,
    // so the unit stays below 1.
    const double unit = (sample + (Modulus - 1.0)) / (2.0 * Modulus - 1.0);
    return static_cast<int>(static_cast<std::int64_t>(unit * static_cast<double>(range)) + min);
}

double SeededRandom::NextUnit() {
    return NextInt() * (1.0 / Modulus);
}

std::vector<int> SeededRandom::Choose(int count, int total) {
    std::vector<int> keys(total), order(total);
    for (int& key : keys) key = NextInt();
    std::iota(order.begin(), order.end(), 0);
    // Numbers are ordered by their drawn keys: keys 30, 10, 20 give 1, 2, 0. Equal keys keep the
    // lower number first, so the result does not depend on the sort's implementation.
    std::ranges::stable_sort(order, {}, [&](int number) { return keys[number]; });
    order.resize(std::min(count, total));
    return order;
}

}  // namespace mt
