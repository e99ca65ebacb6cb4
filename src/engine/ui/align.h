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
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {0.5f * column, 0.5f * row};
}

}  // namespace mt
