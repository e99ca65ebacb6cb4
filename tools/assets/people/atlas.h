#pragma once

#include "people/patch.h"

#include <cstdint>

namespace mt::assets::people {

/// One person's only texture.
struct Atlas {
    static constexpr int Width = 1024;
    static constexpr int Height = 512;

    std::vector<Region> regions;       ///< One for each patch.
    std::vector<std::uint8_t> pixels;  ///< RGB, the row at v = 0 first.
};

/// Gives every patch a place and paints it there. Throws when they do not fit.
Atlas PaintAtlas(std::span<const Patch> patches);

}  // namespace mt::assets::people
