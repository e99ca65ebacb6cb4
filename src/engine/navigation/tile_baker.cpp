/*
 * Bakes tiles of a region into Detour's data with Recast. For each tile, `Bake` rasterises the
 * shapes near it, finds the floors, takes away those inside solids, obstacles and beyond the
 * region, then builds polygons and packs them. The order matters, as each stage works on what the
 * one before left in `TileBake`. Each tile is baked with a border of its surroundings, so that its
 * edges agree with its neighbours. A tile without ground comes back with empty data.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/navigation/solid_surface.h"

namespace mt {
namespace {

constexpr float VoxelHeight = 0.05f;
/// Recast rounds floors up to the next voxel and then lifts them by one more.
constexpr double FloorLift = 1.5 * VoxelHeight;
constexpr float SmallestIslandSquareMetres = 2;
// With voxels of 0.25 m this is 25 square metres.
constexpr int MergeRegionsBelowVoxels = 400;
constexpr float OutlineErrorVoxels = 1.3f;
constexpr float LongestEdgeMetres = 12;
constexpr float HeightSampleMetres = 3;
constexpr float HeightErrorMetres = 0.15f;
constexpr unsigned short WalkableFlag = 1;

// Recast objects come from its own allocators, so each pointer carries the matching free function.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounded up, so that the ground keeps at least the walker's radius from walls: 0.3 m in voxels of
// 0.25 m gives 2.
int RadiusVoxels(const NavSettings& settings) {
    return static_cast<int>(std::ceil(settings.agentRadius / settings.voxelSize));
}

// Erosion at the tile's edge must see walls that stand just across it, hence the radius and a
// little more.
int BorderVoxels(const NavSettings& settings) {
    return RadiusVoxels(settings) + 3;
}

// For upright lengths only, as voxels are lower than they are wide: a step of 0.4 m is 8, a height
// of 2 m is 40.
int Voxels(float height) {
    return static_cast<int>(std::lround(height / VoxelHeight));
}

/// The stages of one tile's bake, in the order in which they are called.
class TileBake {
public:
    TileBake(const NavSettings& settings, const DBounds& neighbourhood, const DBounds& region)
        : _settings(settings),
          _neighbourhood(neighbourhood),
          _region(region),
          _flattestSteep(std::cos(glm::radians(settings.slopeDegrees))) {
        // With the default settings, 128 voxels and 5 of border on each side make 138.
        const int edge = settings.tileVoxels + 2 * BorderVoxels(settings);
        const glm::vec3 low = Local(neighbourhood.min);
        const glm::vec3 high = Local(neighbourhood.max);
        rcCreateHeightfield(&_context, *_solid, edge, edge, &low.x, &high.x, settings.voxelSize, VoxelHeight);
    }

    void Rasterise(const CollisionMesh::Triangle& triangle) {
        const DVec3 normal = FrontOf(triangle);
        // Comparing against the length spares normalising. At a limit of 45 degrees the bound is
        // 0.707: a 40 degree slope has 0.766 and passes, a 50 degree one has 0.643 and does not. A
        // triangle without area fails too.
        const bool walkable = normal.y > _flattestSteep * glm::length(normal);
        const std::array corners{Local(triangle[0]), Local(triangle[1]), Local(triangle[2])};
        // Steep triangles are still drawn in, unwalkable, since they act as walls and take up
        // headroom.
        rcRasterizeTriangle(&_context, &corners[0].x, &corners[1].x, &corners[2].x,
                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *_solid, Voxels(_settings.stepHeight));
    }

    bool FindFloors() {
        const int headroom = Voxels(_settings.agentHeight);
        const int step = Voxels(_settings.stepHeight);
        // This filter grants ground, on low steps for instance, so it runs before the two that
        // take away ledges and places with too little headroom.
        rcFilterLowHangingWalkableObstacles(&_context, step, *_solid);
        rcFilterLedgeSpans(&_context, headroom, step, *_solid);
        rcFilterWalkableLowHeightSpans(&_context, headroom, *_solid);
        return rcBuildCompactHeightfield(&_context, headroom, step, *_solid, *_floors) && _floors->spanCount > 0;
    }

    /// Takes away the floor within a solid, but not the solid's own top.
    void Block(const Footprint& footprint) {
        if (!footprint.extent.Overlaps(_neighbourhood)) return;
        std::vector<glm::vec3> outline;
        for (const DVec3& corner : footprint.outline) outline.push_back(Local(corner));
        // The range is shifted down by a step. For a box from 0 to 1 m and a step of 0.4 m it is
        // -0.4 to 0.6, which takes the ground at 0 and spares the top at 1.
        rcMarkConvexPolyArea(&_context, &outline[0].x, static_cast<int>(outline.size()),
                             Local(footprint.extent.min).y - _settings.stepHeight,
                             Local(footprint.extent.max).y - _settings.stepHeight, RC_NULL_AREA, *_floors);
    }

    /// The last row and column of tiles reach past the region.
    void BlockOutsideRegion() {
        const glm::vec3 low = Local(_neighbourhood.min);
        const glm::vec3 high = Local(_neighbourhood.max);
        for (const int axis : {0, 2}) {
            glm::vec3 from = low;
            from[axis] = Local(_region.max)[axis];
            // Marks from the region's end to the tile's far corner over the full height. A tile
            // that ends within the region on this axis is left alone.
            if (from[axis] < high[axis]) rcMarkBoxArea(&_context, &from.x, &high.x, RC_NULL_AREA, *_floors);
        }
    }

    bool BuildPolygons() {
        const float voxel = _settings.voxelSize;
        // Areas are counted in voxels: 2 square metres at 0.25 m are 32.
        const int smallestIsland = static_cast<int>(SmallestIslandSquareMetres / (voxel * voxel));
        const int longestEdge = static_cast<int>(LongestEdgeMetres / voxel);
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // Stops at the first stage that fails. Erosion comes after the blocking, so the walker's
        // radius is also kept clear around solids and obstacles. The border is left out of the
        // regions, so the polygons cover the tile alone.
        return rcErodeWalkableArea(&_context, RadiusVoxels(_settings), *_floors) &&
               rcBuildDistanceField(&_context, *_floors) &&
               rcBuildRegions(&_context, *_floors, BorderVoxels(_settings), smallestIsland, MergeRegionsBelowVoxels) &&
               rcBuildContours(&_context, *_floors, OutlineErrorVoxels, longestEdge, *outlines) &&
               rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) && _polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_floors, HeightSampleMetres, HeightErrorMetres, *_heights);
    }

    std::vector<uint8_t> Pack(int column, int row) {
        // Recast leaves the flags at 0, and Detour's filter passes no polygon without one.
        std::fill_n(_polygons->flags, _polygons->npolys, WalkableFlag);
        dtNavMeshCreateParams tile = DescribePolygons();
        tile.tileX = column;
        tile.tileY = row;
        unsigned char* data = nullptr;
        int size = 0;
        // Empty data means a tile without ground to `NavSurface::SetTile`.
        if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
        // Detour allocated the data, so `dtFree` must release it once it has been copied into the
        // vector.
        const std::unique_ptr<void, void (*)(void*)> owner{data, dtFree};
        return {data, data + size};
    }

private:
    // Subtracts in doubles before narrowing to floats. At 100 km from the origin a float moves in
    // steps of about 8 mm; measured from the region's corner, positions keep finer detail.
    glm::vec3 Local(DVec3 point) const { return point - _region.min; }

    dtNavMeshCreateParams DescribePolygons() const {
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyAreas = _polygons->areas;
        tile.polyFlags = _polygons->flags;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        tile.detailMeshes = _heights->meshes;
        tile.detailVerts = _heights->verts;
        tile.detailVertsCount = _heights->nverts;
        tile.detailTris = _heights->tris;
        tile.detailTriCount = _heights->ntris;
        tile.walkableHeight = _settings.agentHeight;
        tile.walkableRadius = _settings.agentRadius;
        tile.walkableClimb = _settings.stepHeight;
        // These bounds already leave out the border, as Recast trims it when it builds the
        // contours.
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        tile.cs = _settings.voxelSize;
        tile.ch = VoxelHeight;
        tile.buildBvTree = true;
        return tile;
    }

    NavSettings _settings;
    DBounds _neighbourhood;
    DBounds _region;
    double _flattestSteep;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Part tiles count as whole ones, so a width of 70 with tiles of 32 gives 3 columns. Even a region
// without width or depth gets one tile.
TileBaker::TileBaker(const NavSettings& settings, const DBounds& region, std::vector<WorldShape> shapes)
    : _settings(settings),
      _region(region),
      _shapes(std::move(shapes)),
      _columns(std::max(1, static_cast<int>(std::ceil((region.max.x - region.min.x) / TileEdge())))),
      _rows(std::max(1, static_cast<int>(std::ceil((region.max.z - region.min.z) / TileEdge())))) {}

DVec3 TileBaker::Origin() const {
    // Lowering the origin cancels the lift on average. A floor at 0.02 m is baked at 0.10 and
    // comes out at 0.025 after taking off 0.075.
    return _region.min - DVec3(0, FloorLift, 0);
}

std::vector<int> TileBaker::TilesAffectedBy(const DBounds& bounds) const {
    std::vector<int> tiles;
    if (!bounds.Overlaps(_region)) return tiles;
    for (int index = 0; index < TileCount(); ++index) {
        // Goes by the tile with its border, since a change just across an edge alters the erosion
        // on this side too.
        if (Neighbourhood(index).Overlaps(bounds)) tiles.push_back(index);
    }
    return tiles;
}

// Works on a `TileBake` of its own and only reads the baker, so several threads can bake different
// tiles at once.
BakedTile TileBaker::Bake(int index, std::span<const Footprint> obstacles) const {
    const DBounds neighbourhood = Neighbourhood(index);
    TileBake bake(_settings, neighbourhood, _region);
    std::vector<Footprint> insides;
    for (const WorldShape& shape : _shapes) {
        if (!shape.extent.Overlaps(neighbourhood)) continue;
        VisitSurface(shape, neighbourhood, [&](const CollisionMesh::Triangle& triangle) { bake.Rasterise(triangle); });
        // Only surfaces are rasterised, so a solid with room to stand in would hold an island of floor.
        if (shape.extent.max.y - shape.extent.min.y < _settings.agentHeight) continue;
        if (auto footprint = UprightFootprint(shape)) insides.push_back(std::move(*footprint));
    }
    if (!bake.FindFloors()) return {index, {}};
    // Blocking marks the floors that `FindFloors` builds, so it cannot come earlier.
    for (const Footprint& inside : insides) bake.Block(inside);
    for (const Footprint& obstacle : obstacles) bake.Block(obstacle);
    bake.BlockOutsideRegion();
    if (!bake.BuildPolygons()) return {index, {}};
    // Tiles are numbered row by row: with 3 columns, index 7 is column 1 of row 2.
    return {index, bake.Pack(index % _columns, index / _columns)};
}

DBounds TileBaker::Neighbourhood(int index) const {
    const double edge = TileEdge();
    const double border = BorderVoxels(_settings) * static_cast<double>(_settings.voxelSize);
    const int row = index / _columns;
    const DVec3 corner = _region.min + DVec3(index % _columns, 0, row) * edge;
    // Spans the region's full height; the border widens it only sideways, by 1.25 m with the
    // default settings.
    return {corner - DVec3(border, 0, border), {corner.x + edge + border, _region.max.y, corner.z + edge + border}};
}

}  // namespace mt
