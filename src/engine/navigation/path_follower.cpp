/*
 * Keeps a walker's position and its way to a goal in a Detour corridor, a chain of polygons that
 * is adjusted as either end moves. `Refresh` repairs it after tiles change, `SetGoal` shifts its
 * end or searches anew, and `MoveBy` advances its start. Each of them ends in `LookAhead` when
 * something has changed, which works out the position, heading and remaining distance that callers
 * read.
 */
#include "engine/navigation/path_follower.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace mt {
namespace {

constexpr int CornersAhead = 6;
/// A goal that stays this near to the one that was searched for needs no new search.
constexpr float GoalDrift = 3;
constexpr float SamePlace = 0.05f;
/// A search goes by the middles of polygon edges. Every so often the follower looks for a straighter way.
constexpr float ShortcutEveryMetres = 2;
constexpr float ShortcutRange = 30;

}  // namespace

PathFollower::PathFollower(const std::shared_ptr<NavSurface>& surface, const NavSurface::Spot& start)
    : _surface(surface), _revision(surface->Revision()) {
    _corridor.init(NavSurface::LongestRoute + 1);
    _corridor.reset(start.polygon, &start.position.x);
    LookAhead(*surface);
}

bool PathFollower::Refresh() {
    const auto surface = _surface.lock();
    if (!surface) return false;
    // Stores the new revision while comparing the old one, so each change is examined once.
    if (std::exchange(_revision, surface->Revision()) == surface->Revision()) return true;
    // Tiles were replaced, but the polygons ahead are still valid if the change was elsewhere.
    if (_corridor.isValid(NavSurface::LongestRoute, surface->Query(), surface->Filter())) return true;

    const auto start = surface->Nearest(Here().position, NavSurface::StartReach);
    if (!start) return false;
    _corridor.reset(start->polygon, &start->position.x);
    // The goal is emptied first because `SetGoal` returns early on an equal one, and without a
    // goal it must search afresh. If that fails, the follower is left with no goal.
    if (const auto goal = std::exchange(_goal, std::nullopt)) SetGoal(*goal);
    LookAhead(*surface);
    return true;
}

void PathFollower::MoveBy(Vec3 offset) {
    NavSurface& surface = *_surface.lock();
    // Local and world positions differ by a shift alone, so a world offset can be added to a local
    // position as it is.
    const Vec3 wanted = Here().position + offset;
    _corridor.movePosition(&wanted.x, surface.Query(), surface.Filter());
    // Without a goal the corridor shrinks to the polygon underfoot, so that no old target trails
    // behind the walker.
    if (!_goal) return ClearGoal();
    _sinceShortcut += Length(offset);
    LookAhead(surface);
}

bool PathFollower::SetGoal(Vec3 goal) {
    if (goal == _goal) return true;
    NavSurface& surface = *_surface.lock();
    const auto end = surface.NearestToGoal(surface.ToLocal(goal));
    if (!end) return false;
    if (!_goal || !FollowGoal(surface, *end)) {
        const NavSurface::Route route = surface.FindRoute(Here(), *end);
        _corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
        _searchedGoal = end->position;
        _reachable = route.complete;
        // Makes the `LookAhead` below try a shortcut at once on the new route.
        _sinceShortcut = ShortcutEveryMetres;
    }
    _goal = goal;
    LookAhead(surface);
    return true;
}

void PathFollower::ClearGoal() {
    const NavSurface::Spot here = Here();
    _corridor.reset(here.polygon, &here.position.x);
    _goal.reset();
    LookAhead(*_surface.lock());
}

NavSurface::Spot PathFollower::Here() const {
    return {_corridor.getFirstPoly(), glm::make_vec3(_corridor.getPos())};
}

bool PathFollower::FollowGoal(NavSurface& surface, const NavSurface::Spot& goal) {
    // Measured from the last searched goal, so small moves add up: a goal creeping 1 m a call is
    // followed at 1, 2 and 3 m and searched for again at 4.
    const float drift = Distance(goal.position, _searchedGoal);
    if (drift > GoalDrift) return false;
    // The corridor ends short of such a goal, so its end cannot be slid along. It serves only
    // while the goal stays put.
    if (!_reachable) return drift < SamePlace;
    _corridor.moveTargetPosition(&goal.position.x, surface.Query(), surface.Filter());
    // The end slides along the surface and may be stopped by an edge; if it did not arrive, a
    // search is needed.
    return FlatDistance(glm::make_vec3(_corridor.getTarget()), goal.position) < SamePlace;
}

void PathFollower::LookAhead(NavSurface& surface) {
    Vec3 from = Here().position;
    _worldPosition = surface.ToWorld(from);
    _heading = {};
    _remaining = 0;
    if (!_goal) return;

    std::array<Vec3, CornersAhead> corners;
    std::array<unsigned char, CornersAhead> flags;
    std::array<dtPolyRef, CornersAhead> polygons;
    const int count = _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), CornersAhead, surface.Query(),
                                            surface.Filter());
    // Detour drops corners that are already reached, so none may be left at the goal. Heading and
    // distance then stay zero.
    if (count == 0) return;
    _heading = Normalized(Flat(corners[0] - from));
    for (const Vec3& corner : std::span(corners).first(count))
        _remaining += FlatDistance(std::exchange(from, corner), corner);
    // `from` is now the last corner found. Legs of 3 and 4 m with 5 m from there to the target
    // make 12.
    _remaining += FlatDistance(from, glm::make_vec3(_corridor.getTarget()));

    if (count > 1 && _sinceShortcut >= ShortcutEveryMetres) {
        _sinceShortcut = 0;
        // Aims past the next corner, which is in plain sight already. The heading above is from
        // before this, so a straighter way shows at the next look.
        _corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, surface.Query(), surface.Filter());
    }
}

}  // namespace mt
