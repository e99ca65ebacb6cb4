#pragma once

#include <stop_token>

#include "engine/base/bounds.h"
#include "engine/graphics/texture.h"

namespace mt {

struct WorldLayout;

struct MapSheet {
    Rect area;              ///< A square of the ground.
    int size = 0;           ///< In pixels.
    bool detailed = false;  ///< Shows every building.
};

/// Paints shaded relief, towns and roads. Column 0 and row 0 lie at the area's greatest x and z, which puts north at
/// the top and is how the map expects it. Slow: run it on a worker. Empty when it was asked to stop.
Bitmap PaintMap(const WorldLayout& world, const MapSheet& sheet, const std::stop_token& stop = {});

}  // namespace mt
