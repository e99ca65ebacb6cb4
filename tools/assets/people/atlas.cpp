/*
 * Packs a person's patches into one fixed-size RGB texture, choosing all corners before painting
 * anything. Packing visits the patches by height, but corners and regions keep the caller's order,
 * so an index means the same patch throughout.
 */
#include "people/atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace mt::assets::people {
namespace {

/// Texels round each patch that repeat its edge, so that the smaller mip levels do not bleed.
constexpr int Margin = 4;
constexpr std::uint8_t Unused = 110;

/// Packs in shelves, the tallest patches first.
std::vector<glm::ivec2> PackCorners(std::span<const Patch> patches) {
    std::vector<size_t> order(patches.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than patches; stability keeps equal heights in the given order.
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return patches[i].texels.y; });

    std::vector<glm::ivec2> corners(patches.size());
    glm::ivec2 cursor{0, 0};
    int shelfEnd = 0;
    for (const size_t i : order) {
        // A full row moves on to the top of the tallest patch so far.
        if (cursor.x + patches[i].texels.x > Atlas::Width) cursor = {0, shelfEnd};
        corners[i] = cursor;
        cursor.x += patches[i].texels.x;
        shelfEnd = std::max(shelfEnd, cursor.y + patches[i].texels.y);
    }
    // PaintPatch does not check bounds, so this must come before any painting.
    if (shelfEnd > Atlas::Height) throw std::length_error("a person's patches do not fit the texture");
    return corners;
}

void PaintPatch(Atlas& atlas, const Patch& patch, glm::ivec2 corner) {
    const Vec2 inner = patch.texels - 2 * Margin;
    for (int y = 0; y < patch.texels.y; ++y) {
        for (int x = 0; x < patch.texels.x; ++x) {
            // Samples texel centres. Margin texels fall outside 0..1 and clamp to the edge: with
            // 32 inner texels, x = 3 gives -0.5 / 32, hence 0.
            const Vec2 uv = glm::clamp((Vec2(x - Margin, y - Margin) + 0.5f) / inner, 0.0f, 1.0f);
            const Rgb color = glm::clamp(patch.paint({patch.shape.at(uv.x, uv.y), uv.x, uv.y}), 0.0f, 1.0f);
            const size_t first = 3 * size_t((corner.y + y) * Atlas::Width + corner.x + x);
            for (int i = 0; i < 3; ++i) atlas.pixels[first + i] = std::uint8_t(std::lround(color[i] * 255));
        }
    }
}

}  // namespace

Atlas PaintAtlas(std::span<const Patch> patches) {
    const Vec2 size{Atlas::Width, Atlas::Height};
    const std::vector<glm::ivec2> corners = PackCorners(patches);
    Atlas atlas;
    atlas.pixels.assign(size_t{3} * Atlas::Width * Atlas::Height, Unused);
    for (size_t i = 0; i < patches.size(); ++i) {
        // The region leaves out the margin, so u and v of 0..1 span only the inner texels.
        atlas.regions.push_back({Vec2(corners[i] + Margin) / size, Vec2(patches[i].texels - 2 * Margin) / size});
        PaintPatch(atlas, patches[i], corners[i]);
    }
    return atlas;
}

}  // namespace mt::assets::people
