#pragma once

// Private to engine/navigation.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/navigation/tile_baker.h"

namespace mt {

/// The baked tiles of one navigation mesh and the questions they answer. Positions are the surface's own; `ToLocal`
/// and `ToWorld` convert.
class NavSurface {
public:
    /// A point on the surface, with the polygon that holds it.
    struct Spot {
        dtPolyRef polygon = 0;
        glm::vec3 position{0};
    };

    /// A chain of polygons, and the point at which it ends: the goal, or the nearest that can be reached.
    struct Route {
        std::vector<dtPolyRef> polygons;
        glm::vec3 end{0};
        bool complete = false;
    };

    static constexpr int LongestRoute = 512;
    /// How far from the surface a walker, or the start of a path, may be.
    static constexpr float StartReach = 2.5f;

    explicit NavSurface(const TileBaker& baker);

    /// Puts a tile in the place of the one that had its index. Polygons of the old one become invalid.
    void SetTile(BakedTile tile);
    /// Changes whenever a tile does.
    int Revision() const { return _revision; }
    int VertexCount() const;

    glm::vec3 ToLocal(glm::vec3 world) const { return DVec3(world) - _origin; }
    glm::vec3 ToWorld(glm::vec3 local) const { return DVec3(local) + _origin; }

    std::optional<Spot> Nearest(glm::vec3 position, float within) const;
    /// A goal may lie well off the surface: in a building, on a roof or in a parked car.
    std::optional<Spot> NearestToGoal(glm::vec3 goal) const;
    Route FindRoute(const Spot& from, const Spot& to) const;
    /// The shortest line through a route's polygons, from its start to its end.
    std::vector<glm::vec3> Corners(const Spot& from, const Route& route) const;

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    struct Tile {
        std::vector<uint8_t> data;
        dtTileRef handle = 0;
    };

    DVec3 _origin;
    DBounds _region;
    std::map<int, Tile> _tiles;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    int _revision = 0;
};

/// A spot, with the surface that it is on.
struct NavPlace {
    std::shared_ptr<NavSurface> surface;
    NavSurface::Spot spot;
};

}  // namespace mt
