/*
 * Draws random numbers from one shared 64-bit state and computes noise without it. Draws go
 * through `NextBits`, which advances the state by a fixed step and scrambles the result, so
 * restoring a saved state replays the same sequence. The noise hashes lattice coordinates with the
 * same mixer, so seeding does not change it.
 */
#include "engine/base/random.h"

namespace mt {
namespace {

Random::State state = 0;

/// Scatters neighbouring inputs over all 64 bits.
uint64_t Mix(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

uint64_t NextBits() {
    return Mix(state += 0x9E3779B97F4A7C15);
}

/// The slope at a lattice corner, met at an offset from it.
float CornerSlope(int x, int y, float dx, float dy) {
    constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2;
    constexpr Vec2 Gradients[] = {{1, 0},
                                  {-1, 0},
                                  {0, 1},
                                  {0, -1},
                                  {Diagonal, Diagonal},
                                  {-Diagonal, Diagonal},
                                  {Diagonal, -Diagonal},
                                  {-Diagonal, -Diagonal}};
    // The casts to 32 bits keep a negative `y` from spreading its sign over the half that holds
    // `x`.
    const uint64_t corner = uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
    return Dot(Gradients[Mix(corner + 1) % std::size(Gradients)], Vec2{dx, dy});
}

float Fade(float t) {
    // Its first and second derivatives are zero at 0 and 1, so neighbouring cells join without a
    // crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

void Random::Seed(int seed) {
    state = Mix(static_cast<uint32_t>(seed));
}

Random::State Random::Save() {
    return state;
}

void Random::Restore(State saved) {
    state = saved;
}

float Random::Value() {
    // Integers of up to 24 bits fit a float exactly, so both 0 and 1 can come out.
    constexpr uint64_t Greatest = (1 << 24) - 1;
    return static_cast<float>(NextBits() & Greatest) / Greatest;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::RangeInt(int min, int end) {
    // Drawn before the test, so that an empty range also takes its step.
    const uint64_t bits = NextBits();
    if (end <= min) return min;
    // The width is computed in 64 bits because `end - min` can overflow an int. For 3 and 7, the
    // remainder 0..3 gives 3..6.
    return static_cast<int>(min + static_cast<int64_t>(bits % static_cast<uint64_t>(int64_t{end} - min)));
}

Vec2 Random::InDisc() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return ToGround(YawDirection(Range(0, 360))) * radius;
}

Vec3 Random::InSphere() {
    const float radius = std::cbrt(Value());
    return OnSphere() * radius;
}

Vec3 Random::OnSphere() {
    // Slices of a sphere of equal height have equal area, so an even `y` spreads points evenly.
    const float y = Range(-1, 1);
    return WithY(YawDirection(Range(0, 360)) * std::sqrt(1 - y * y), y);
}

float PerlinNoise(float x, float y) {
    const int column = FloorToInt(x), row = FloorToInt(y);
    const float dx = x - column, dy = y - row;
    const float below = Lerp(CornerSlope(column, row, dx, dy), CornerSlope(column + 1, row, dx - 1, dy), Fade(dx));
    const float above =
        Lerp(CornerSlope(column, row + 1, dx, dy - 1), CornerSlope(column + 1, row + 1, dx - 1, dy - 1), Fade(dx));
    return Clamp01(0.5f + 0.7f * Lerp(below, above, Fade(dy)));
}

}  // namespace mt
