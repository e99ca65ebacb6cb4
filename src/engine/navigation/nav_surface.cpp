/*
 * Holds baked tiles in a Detour mesh and answers questions about nearest points and paths.
 * `SetTile` swaps tiles in and out, while the queries work in local coordinates, with the region's
 * check made in world ones. A path takes two steps: `FindRoute` finds the chain of polygons and
 * `Corners` pulls a line through it.
 */
#include "engine/navigation/nav_surface.h"

#include <algorithm>
#include <bit>

namespace mt {
namespace {

/// What a polygon reference has left for its tile and its place in the tile.
constexpr int ReferenceBits = 22;
constexpr int SearchNodes = 16384;
constexpr float GoalReach = 30;

}  // namespace

NavSurface::NavSurface(const TileBaker& baker) : _origin(baker.Origin()), _region(baker.Region()) {
    dtNavMeshParams layout{};
    layout.tileWidth = baker.TileEdge();
    layout.tileHeight = baker.TileEdge();
    // Tile numbers take whole bits of a reference. Ten tiles round up to 16, or 4 bits, which
    // leaves 18 bits or 262144 polygons for each tile.
    layout.maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(baker.TileCount())));
    layout.maxPolys = (1 << ReferenceBits) / layout.maxTiles;
    _mesh.init(&layout);
    _query.init(&_mesh, SearchNodes);
}

void NavSurface::SetTile(BakedTile tile) {
    ++_revision;
    if (const auto old = _tiles.find(tile.index); old != _tiles.end()) {
        // Detour still points into the old data, so the tile must leave the mesh before the erase
        // frees it.
        _mesh.removeTile(old->second.handle, nullptr, nullptr);
        _tiles.erase(old);
    }
    if (tile.data.empty()) return;
    Tile& added = _tiles[tile.index] = {.data = std::move(tile.data)};
    // With no flags set, Detour does not own the data. Map entries stay where they are, so its
    // pointer holds while other tiles come and go.
    _mesh.addTile(added.data.data(), static_cast<int>(added.data.size()), 0, 0, &added.handle);
}

int NavSurface::VertexCount() const {
    int count = 0;
    for (const auto& [index, tile] : _tiles) {
        if (const dtMeshTile* added = _mesh.getTileByRef(tile.handle)) count += added->header->vertCount;
    }
    return count;
}

std::optional<NavSurface::Spot> NavSurface::Nearest(glm::vec3 position, float within) const {
    const DVec3 world = ToWorld(position);
    if (!_region.Grown(within).Overlaps({world, world})) return std::nullopt;
    const glm::vec3 reach{within};
    Spot spot;
    _query.findNearestPoly(&position.x, &reach.x, &_filter, &spot.polygon, &spot.position.x);
    // Detour searches a box, whose corners lie farther off than `within`: a reach of 2 extends to
    // about 3.46 there.
    if (spot.polygon == 0 || glm::distance(position, spot.position) > within) return std::nullopt;
    return spot;
}

std::optional<NavSurface::Spot> NavSurface::NearestToGoal(glm::vec3 goal) const {
    const auto near = Nearest(goal, StartReach);  // far cheaper, and nearly always enough
    return near ? near : Nearest(goal, GoalReach);
}

NavSurface::Route NavSurface::FindRoute(const Spot& from, const Spot& to) const {
    Route route{.polygons = std::vector<dtPolyRef>(LongestRoute)};
    int count = 0;
    _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter, route.polygons.data(), &count,
                    LongestRoute);
    route.polygons.resize(count);
    // Keeps the chain from being empty, which the calls to `back()` below rely on.
    if (route.polygons.empty()) route.polygons.push_back(from.polygon);
    route.complete = route.polygons.back() == to.polygon;
    _query.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

std::vector<glm::vec3> NavSurface::Corners(const Spot& from, const Route& route) const {
    // Room for the start, the end and a corner for each polygon between them.
    std::vector<glm::vec3> corners(route.polygons.size() + 2);
    int count = 0;
    _query.findStraightPath(&from.position.x, &route.end.x, route.polygons.data(),
                            static_cast<int>(route.polygons.size()), &corners[0].x, nullptr, nullptr, &count,
                            static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace mt
