/*
 * Turns the offset to a goal into the coloured row of arrow and distance under the objective. Both
 * vectors are flattened first, so height changes neither the arrow nor the metres.
 */
#include "game/core/state/goal_direction.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/text.h"

namespace mt {
namespace {

/// Clockwise from straight ahead.
constexpr std::array Arrows{"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
constexpr float DegreesPerArrow = 360.0f / Arrows.size();
/// A direction whose level part is no longer than this points nowhere in particular.
constexpr float ShortestDirection = 0.1f;
constexpr float MetresPerKilometre = 1000;

const char* Arrow(Vec3 toGoal, Vec3 forward) {
    if (Length(toGoal) <= ShortestDirection || Length(forward) <= ShortestDirection) return Arrows[0];
    // The goal's bearing relative to the view, as a turn from 0 up to 360 degrees.
    const float degrees = Wrap(YawOf(toGoal) - YawOf(forward), 360);
    // The remainder closes the circle: 350 / 45 rounds to 8, which becomes 0, straight ahead
    // again.
    return Arrows[RoundToInt(degrees / DegreesPerArrow) % Arrows.size()];
}

}  // namespace

std::string DescribeDistance(float metres) {
    if (metres >= MetresPerKilometre) return Text::Fixed(metres / MetresPerKilometre, 1) + " km";
    return fmt::format("{} m", RoundToInt(metres));
}

std::string DescribeGoalDirection(Vec3 offset, Vec3 viewForward) {
    return fmt::format("<color=#FFD24A>{}  cilj je {} od tebe</color>", Arrow(Flat(offset), Flat(viewForward)),
                       DescribeDistance(Length(Flat(offset))));
}

}  // namespace mt
