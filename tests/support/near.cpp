/*
 * Compares two points by the distance between them, not axis by axis. A distance equal to the
 * tolerance passes, and a failure message gives both points.
 */
#include "support/near.h"

#include <fmt/format.h>

namespace mt {

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

}  // namespace mt
