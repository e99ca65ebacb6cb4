#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace mt {

/// Half the size, each pixel the mean of the four beneath it, and a side of one pixel stays one. A picture's mip maps
/// are this again and again, down to a single pixel.
Bitmap Halved(const Bitmap& whole);

/// Makes a picture's mip maps from bands of its rows as they come, from row 0 up, so that the picture need never be
/// whole in memory. Each level comes out as `Halved` makes it of the whole level above; a band waits for its neighbour
/// only where a row of the level below needs rows of both.
class MipBands {
public:
    struct Band {
        int level = 0;
        int firstRow = 0;
        Bitmap rows;
    };

    explicit MipBands(Int2 size);

    /// The next rows of level 0, as wide as the picture. Returns the rows of the other levels that they complete.
    std::vector<Band> Add(const Bitmap& rows);

private:
    /// What one level has given the level below it so far.
    struct Level {
        Int2 size;
        int rowsGiven = 0;  ///< Of the level below.
        Bitmap waiting;     ///< A row whose partner has not yet come.
    };

    void Add(size_t level, Bitmap rows, std::vector<Band>& bands);

    std::vector<Level> _levels;  ///< All but the last, which gives nothing.
};

}  // namespace mt
