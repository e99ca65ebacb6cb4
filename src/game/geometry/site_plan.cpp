/*
 * Keeps rocks and buildings apart whichever comes first: a new footprint removes rocks already
 * placed, and HasRoomForRock applies the same test to a rock still to come.
 */
#include "game/geometry/site_plan.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float Clearance = 1.5f;

bool IsInTheWay(Rect footprint, Vec2 point, float radius) {
    return footprint.Grown(radius + Clearance).Contains(point);
}

}  // namespace

void SitePlan::AddBuilding(Rect footprint) {
    _footprints.push_back(footprint);
    for (PlacedRock& rock : _rocks) {
        if (IsInTheWay(footprint, rock.point, rock.radius)) DestroyAndClear(rock.node);
    }
    // Erasing is left until the loop is over, since it would invalidate the loop's iterators.
    std::erase_if(_rocks, [](const PlacedRock& rock) { return !rock.node; });
}

bool SitePlan::HasRoomForRock(Vec2 point, float radius) const {
    return std::ranges::none_of(_footprints, [&](Rect footprint) { return IsInTheWay(footprint, point, radius); });
}

// Makes no test of its own.
void SitePlan::AddRock(Node& rock, Vec2 point, float radius) {
    _rocks.push_back({rock, point, radius});
}

}  // namespace mt
