/*
 * Samples a painter function into a grid of texels and encodes that grid as PNG files. The
 * constructor calls the painter once for each texel; the two writers only read the stored result,
 * so they can run in either order. Each hands WritePng a function for one pixel, and WritePng
 * rounds to bytes, encodes in memory and passes the whole file to WriteAsset.
 */
#include "materials/canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "materials/pattern.h"
#include "output.h"

namespace mt::assets {
namespace {

/// Trying all five filters on every row takes three times as long and saves a few percent.
void PreferFastCompression() {
    constexpr int SubtractLeftFilter = 1;
    // The settings are globals of stb, so a static initialiser sets them once, however many files
    // follow.
    [[maybe_unused]] static const bool once = [] {
        stbi_write_force_png_filter = SubtractLeftFilter;
        stbi_write_png_compression_level = 1;
        return true;
    }();
}

/// `pixel(x, y)` gives channels in 0..1, with y counted from the bottom.
template <class Pixel>
void WritePng(const std::filesystem::path& file, int width, int height, int channels, Pixel pixel) {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(width) * height * channels);
    // PNG stores the top row first, while y counts from the bottom, hence the loop downward.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            // Adding 0.5 makes the cast round: 0.5 becomes 128, and 1 becomes 255.5, cut to 255.
            const Vec4 value = glm::clamp(pixel(x, y), 0.0f, 1.0f) * 255.0f + 0.5f;
            for (int channel = 0; channel < channels; ++channel) bytes.push_back(static_cast<uint8_t>(value[channel]));
        }
    }

    PreferFastCompression();
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, bytes.data(), width * channels)) {
        throw std::runtime_error("cannot encode " + file.string());
    }
    WriteAsset(file, png);
}

}  // namespace

Canvas::Canvas(Painter painter, int width, int height) : _width(width), _height(height) {
    _texels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Samples texel centres: of 512 columns the first lies at u = 0.5 / 512.
        for (int x = 0; x < width; ++x) _texels.push_back(painter((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
}

void Canvas::WriteColors(const std::filesystem::path& file) const {
    const bool seeThrough = std::ranges::any_of(_texels, [](const Texel& texel) { return texel.alpha < 1; });
    WritePng(file, _width, _height, seeThrough ? 4 : 3,
             [&](int x, int y) { return Vec4(At(x, y).color, At(x, y).alpha); });
}

void Canvas::WriteNormals(const std::filesystem::path& file, float tileMetres) const {
    // A tile of 4.5 m over 512 texels gives 8.8 mm. The slope along v uses it too, so texels must
    // be square.
    const float texelMillimetres = tileMetres * 1000 / _width;
    WritePng(file, _width, _height, 3, [&](int x, int y) {
        // The neighbours lie two texels apart, which the 2 in z balances.
        const float fallAlongU = At(x - 1, y).height - At(x + 1, y).height;
        const float fallAlongV = At(x, y - 1).height - At(x, y + 1).height;
        return Vec4(Normalized(Vec3(fallAlongU, fallAlongV, 2 * texelMillimetres)) * 0.5f + 0.5f, 1);
    });
}

const Texel& Canvas::At(int x, int y) const {
    return _texels[WrapIndex(y, _height) * _width + WrapIndex(x, _width)];
}

}  // namespace mt::assets
