#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace mt {

/// Knuth's subtractive generator: the source of everything that must come out the same in every run and on every peer.
///
/// Towns, facades, cars and interiors depend on its exact sequence, so the order of draws is part of each user's
/// contract: take one draw a statement. An instance belongs to one thread.
class SeededRandom {
public:
    /// Seeds from the system: the sequence cannot be reproduced.
    SeededRandom();
    explicit SeededRandom(std::int32_t seed);

    /// One raw draw, 0 to 2147483646.
    int NextInt();
    /// In [0, max); 0 when `max` is 0.
    int NextBelow(int max);
    /// In [min, max); `min` when they are equal. A range wider than 2147483647 takes two draws.
    int NextRange(int min, int max);
    /// In [0, 1).
    double NextUnit();
    /// `NextUnit` narrowed to a float, which can round up to 1.
    float NextFloat() { return static_cast<float>(NextUnit()); }
    /// One of the items, which must not be empty. It takes one draw.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[NextBelow(static_cast<int>(std::size(items)))];
    }
    /// `count` different numbers in [0, total), in a drawn order. It takes `total` draws.
    std::vector<int> Choose(int count, int total);

private:
    std::array<std::int32_t, 56> _state{};  ///< Entry 0 is never used.
    int _next = 0;
    int _lagged = 21;
};

}  // namespace mt
