/*
 * Turns wall coordinates into boxes in the batch and keeps detail clear of doors and windows.
 * Strip cuts bands around the openings, while Blocked lets callers skip a spot.
 */
#include "game/geometry/facade_side.h"

#include "game/geometry/mesh_batch.h"

namespace mt {
namespace {

constexpr float ShortestStrip = 0.05f;

bool CrossesBand(const Opening& opening, float bottom, float top) {
    return top > opening.bottom && bottom < opening.top;
}

}  // namespace

void FacadeSide::Box(std::string_view key, Vec3 center, Vec3 size) const {
    // Sizes swap x and z on walls that run along z: {2, 1, 0.1} becomes {0.1, 1, 2}.
    batch.Box(key, At(center), RunsAlongX() ? size : Vec3{size.z, size.y, size.x});
}

void FacadeSide::Strip(std::string_view key, float bottom, float top, float depth) const {
    const auto piece = [&](float from, float to) {
        if (to - from < ShortestStrip) return;
        Box(key, {(from + to) / 2, (bottom + top) / 2, depth / 2}, {to - from, top - bottom, depth});
    };
    Openings gaps = openings;
    std::ranges::sort(gaps, {}, &Opening::Left);
    float cursor = -WallThickness / 2;
    for (const Opening& gap : gaps) {
        if (!CrossesBand(gap, bottom, top)) continue;
        piece(cursor, gap.Left());
        // The maximum handles overlapping openings: after one spanning 2 to 6, another spanning 3
        // to 4 must not pull the cursor back.
        cursor = std::max(cursor, gap.Right());
    }
    piece(cursor, length + WallThickness / 2);
}

bool FacadeSide::Blocked(float center, float halfWidth, float bottom, float top) const {
    return std::ranges::any_of(openings, [&](const Opening& opening) {
        return center + halfWidth > opening.Left() && center - halfWidth < opening.Right() &&
               CrossesBand(opening, bottom, top);
    });
}

}  // namespace mt
