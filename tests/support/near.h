#pragma once

#include <gtest/gtest.h>

#include "engine/base/math.h"

namespace mt {

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace mt
