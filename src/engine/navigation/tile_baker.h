#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/navigation/nav_settings.h"
#include "engine/physics/world_shape.h"

namespace mt {

/// An upright solid in which nobody can stand.
struct Footprint {
    std::vector<DVec3> outline;  ///< Convex; only x and z count.
    DBounds extent;
};

/// One baked tile, in Detour's format; empty when nothing in it is walkable.
struct BakedTile {
    int index = 0;
    std::vector<uint8_t> data;
};

/// Turns its own copy of some geometry into the square tiles of a navigation mesh. It never changes once made, so any
/// number of threads may bake from it at once. Tiles are measured from `Origin`, which keeps their floats small.
class TileBaker {
public:
    TileBaker(const NavSettings& settings, const DBounds& region, std::vector<WorldShape> shapes);

    const DBounds& Region() const { return _region; }
    DVec3 Origin() const;
    float TileEdge() const { return _settings.voxelSize * static_cast<float>(_settings.tileVoxels); }
    int TileCount() const { return _columns * _rows; }
    /// The tiles whose outcome depends on what stands in `bounds`.
    std::vector<int> TilesAffectedBy(const DBounds& bounds) const;

    BakedTile Bake(int index, std::span<const Footprint> obstacles) const;

private:
    /// The tile with the border that the bake looks at around it.
    DBounds Neighbourhood(int index) const;

    NavSettings _settings;
    DBounds _region;
    std::vector<WorldShape> _shapes;
    int _columns;
    int _rows;
};

}  // namespace mt
