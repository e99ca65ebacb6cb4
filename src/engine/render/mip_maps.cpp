/*
 * Halves pictures by averaging blocks of two by two pixels, for a whole picture or band by band.
 * `MipBands::Add` joins new rows to the one left waiting at that level, halves the pairs they
 * complete, and hands the result to the next level by calling itself. Levels count the rows they
 * have given, so bands must come in order and without gaps.
 */
#include "engine/render/mip_maps.h"

#include <algorithm>
#include <utility>

namespace mt {
namespace {

// Adding 2 rounds to the nearest: 0, 0, 1 and 1 give 1. The sums are of type int, so they do not
// overflow a byte.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto mean = [&](uint8_t Pixel::*channel) {
        return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

Int2 HalfSize(Int2 size) {
    return glm::max(size / 2, 1);
}

/// `rows` rows from the bottom of `band`: row y is the mean of its rows 2y and 2y + `up`.
Bitmap HalvedRows(const Bitmap& band, int rows, int up) {
    Bitmap half = Bitmap::Filled(HalfSize({band.width, 1}).x, rows);
    // 0 for a band one pixel wide, whose only column is then averaged with itself. In an odd width
    // the last column is left out: 5 pixels become 2.
    const int right = std::min(band.width - 1, 1);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.At(x, y) = Mean(band.At(2 * x, 2 * y), band.At(2 * x + right, 2 * y), band.At(2 * x, 2 * y + up),
                                 band.At(2 * x + right, 2 * y + up));
        }
    }
    return half;
}

Bitmap Joined(Bitmap lower, const Bitmap& upper) {
    lower.pixels.insert(lower.pixels.end(), upper.pixels.begin(), upper.pixels.end());
    lower.height += upper.height;
    return lower;
}

Bitmap TopRow(const Bitmap& band) {
    return {band.width, 1, {band.pixels.end() - band.width, band.pixels.end()}};
}

}  // namespace

Bitmap Halved(const Bitmap& whole) {
    return HalvedRows(whole, HalfSize({whole.width, whole.height}).y, std::min(whole.height - 1, 1));
}

MipBands::MipBands(Int2 size) {
    // A picture of 4 by 2 gets entries for 4 by 2 and 2 by 1. One of a single pixel gets none, and
    // `Add` returns nothing for it.
    for (; size.x * size.y > 1; size = HalfSize(size)) _levels.push_back({.size = size});
}

std::vector<MipBands::Band> MipBands::Add(const Bitmap& rows) {
    std::vector<Band> bands;
    Add(0, rows, bands);
    return bands;
}

void MipBands::Add(size_t level, Bitmap rows, std::vector<Band>& bands) {
    if (level >= _levels.size() || rows.height == 0) return;
    Level& above = _levels[level];
    const int rowsBelow = HalfSize(above.size).y;
    Bitmap half;
    if (above.size.y == 1) {
        half = HalvedRows(rows, 1, 0);
    } else {
        if (!above.waiting.IsEmpty()) rows = Joined(std::exchange(above.waiting, {}), rows);
        // Height 5 gives 2 rows. If 3 rows come first, one pair is halved and row 2 waits; rows 3
        // and 4 then make a pair with it, and row 4 is dropped because the level below is full.
        const int pairs = std::min(rows.height / 2, rowsBelow - above.rowsGiven);
        // The odd row out of a level of odd height has no partner, and is left out.
        if (rows.height % 2 == 1 && above.rowsGiven + pairs < rowsBelow) above.waiting = TopRow(rows);
        if (pairs == 0) return;
        half = HalvedRows(rows, pairs, 1);
    }
    // The band takes a copy, since `half` itself moves on to the next level below.
    bands.push_back({.level = static_cast<int>(level) + 1, .firstRow = above.rowsGiven, .rows = half});
    above.rowsGiven += half.height;
    Add(level + 1, std::move(half), bands);
}

}  // namespace mt
