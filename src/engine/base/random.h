#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

namespace mt {

/// The main thread's shared generator. Each call takes a fixed number of steps, whatever it returns.
class Random {
public:
    using State = uint64_t;

    static void Seed(int seed);
    static State Save();
    static void Restore(State state);

    /// 0..1, both ends included.
    static float Value();
    /// Both ends included.
    static float Range(float min, float max);
    /// From `min` up to but not including `end`; `min` when there is nothing between.
    static int RangeInt(int min, int end);
    static bool Chance(float probability) { return Value() < probability; }

    static Vec2 InDisc();
    static Vec3 InSphere();
    static Vec3 OnSphere();

    /// One element of an array or vector that is not empty.
    template <class Items>
    static const auto& Pick(const Items& items) {
        return items[RangeInt(0, static_cast<int>(std::size(items)))];
    }
};

/// Smooth gradient noise around 0.5, within 0..1, with features about one unit across. Safe on any thread.
float PerlinNoise(float x, float y);

}  // namespace mt
