#pragma once

// Private to engine/navigation.

#include <DetourPathCorridor.h>

#include <memory>

#include "engine/base/math.h"
#include "engine/navigation/nav_surface.h"

namespace mt {

/// A place on a surface, and the way from there to a goal. It speaks in world positions. Call `Refresh` before the
/// rest, and go on only while that is true.
class PathFollower {
public:
    PathFollower(const std::shared_ptr<NavSurface>& surface, const NavSurface::Spot& start);

    /// Follows changes of the surface. False when the surface, or all of it near here, is gone.
    bool Refresh();

    Vec3 Position() const { return _worldPosition; }
    /// Along the surface, as far as it goes.
    void MoveBy(Vec3 offset);

    /// False, changing nothing, when the surface does not come near the goal.
    bool SetGoal(Vec3 goal);
    void ClearGoal();
    bool HasGoal() const { return _goal.has_value(); }

    /// The level direction to the next corner.
    Vec3 Heading() const { return _heading; }
    /// Beyond the next few corners it is reckoned as the crow flies.
    float RemainingDistance() const { return _remaining; }

private:
    NavSurface::Spot Here() const;
    /// Moves the end of the way without a new search; false when the goal has gone too far for that.
    bool FollowGoal(NavSurface& surface, const NavSurface::Spot& goal);
    void LookAhead(NavSurface& surface);

    std::weak_ptr<NavSurface> _surface;
    int _revision;
    dtPathCorridor _corridor;
    std::optional<Vec3> _goal;
    Vec3 _searchedGoal{};  ///< The goal of the last search, on the surface.
    bool _reachable = false;
    Vec3 _worldPosition{};
    Vec3 _heading{};
    float _remaining = 0;
    float _sinceShortcut = 0;  ///< Metres.
};

}  // namespace mt
