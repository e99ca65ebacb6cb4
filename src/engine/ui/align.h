#pragma once

#include "engine/base/math.h"

namespace mt {

/// One of the nine places in a rectangle.
// clang-format off
enum class Align {
    LowerLeft,  LowerCenter, LowerRight,
    MiddleLeft, Center,      MiddleRight,
    UpperLeft,  UpperCenter, UpperRight,
};
// clang-format on

/// The place as fractions of the rectangle, from (0, 0) at its bottom left.
constexpr Vec2 Fractions(Align align) {
    const int index = static_cast<int>(align);
    return {0.5f * (index % 3), 0.5f * (index / 3)};
}

}  // namespace mt
