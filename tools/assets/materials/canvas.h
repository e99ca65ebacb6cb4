#pragma once

// A texture is a function that says what lies at each point of the unit square. A canvas samples it once for every
// texel and writes the colours and the slopes of the relief as two PNG files.

#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace mt::assets {

/// What lies at one point of a texture.
struct Texel {
    Vec3 color{1};     ///< sRGB.
    float height = 0;  ///< Millimetres above the surface.
    float alpha = 1;

    /// Covers the colour with `paint`, wholly when `amount` is 1.
    void Coat(Vec3 paint, float amount) { color = Lerp(color, paint, amount); }

    /// Lightens by a fraction, or darkens by a negative one.
    void Shade(float fraction) { color *= 1 + fraction; }

    /// Cuts a hollow, whose inside the light hardly reaches.
    void Carve(float amount, float millimetres, float darkness) {
        height -= amount * millimetres;
        Shade(-amount * darkness);
    }

    /// Lets `other` show in place of this, wholly when `amount` is 1.
    void Reveal(const Texel& other, float amount) {
        Coat(other.color, amount);
        height = Lerp(height, other.height, amount);
    }
};

using Painter = Texel (*)(Vec2 uv);

class Canvas {
public:
    Canvas(Painter painter, int width, int height);

    /// The file has an alpha channel only if some texel needs it. Throws when it cannot be written.
    void WriteColors(const std::filesystem::path& file) const;

    /// Tangent-space normals, +y along +v, for a tile `tileMetres` wide. Throws when the file cannot be written.
    void WriteNormals(const std::filesystem::path& file, float tileMetres) const;

private:
    /// Coordinates beyond an edge wrap round.
    const Texel& At(int x, int y) const;

    int _width;
    int _height;
    std::vector<Texel> _texels;  ///< From the bottom row, v = 0, upward.
};

}  // namespace mt::assets
