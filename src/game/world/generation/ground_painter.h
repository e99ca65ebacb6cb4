#pragma once

#include "engine/graphics/texture.h"

namespace mt {

class GroundGrid;

/// The colours of a cell's ground, `size` pixels square, with columns along x and rows along z.
Bitmap PaintGround(const GroundGrid& grid, int size);

}  // namespace mt
