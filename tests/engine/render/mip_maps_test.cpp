/*
 * Checks that mip levels built band by band equal those made by halving the whole picture again
 * and again. Each case makes both: Halved gives the expected levels, while MipBands takes the rows
 * from the bottom of the array upward and gives back finished rows of several levels, which are
 * copied into place. Row counts and pixels are compared at the end.
 */
#include "engine/render/mip_maps.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

Bitmap Noise(int width, int height) {
    Bitmap bitmap = Bitmap::Filled(width, height);
    uint32_t state = 12345;
    for (Pixel& pixel : bitmap.pixels) {
        // Unsigned arithmetic wraps round, so the sequence is well defined and the same on each
        // run. Noise makes a shifted or swapped row show up as a difference.
        state = state * 1664525 + 1013904223;
        pixel = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16), static_cast<uint8_t>(state >> 8),
                 static_cast<uint8_t>(state)};
    }
    return bitmap;
}

TEST(MipBands, GiveEveryLevelAsTheWholePictureWouldWhateverTheBands) {
    const struct {
        // For example, 47 rows in bands of 8 make five full bands and one of 7.
        Int2 size;
        int bandRows;
    } cases[] = {
        {{64, 47}, 8},   // odd heights on the way down, the last band short
        {{40, 30}, 3},   // odd bands, whose last rows wait for the next
        {{16, 33}, 33},  // all at once
        {{1, 9}, 2},     // one column
        {{13, 1}, 1},    // one row
        {{5, 7}, 1},     // a row at a time
    };
    for (const auto& [size, bandRows] : cases) {
        const Bitmap whole = Noise(size.x, size.y);
        // Level 0 is the picture itself, and the last level is a single pixel. The bands bring
        // only the levels from 1 on, so the loops below start there.
        std::vector<Bitmap> levels{whole};
        while (levels.back().pixels.size() > 1) levels.push_back(Halved(levels.back()));

        std::vector<Bitmap> built(levels.size());
        for (size_t level = 1; level < levels.size(); ++level) {
            // A filler colour, so that rows never delivered differ from the expected ones.
            built[level] = Bitmap::Filled(levels[level].width, levels[level].height, {1, 2, 3, 4});
        }
        std::vector<int> rowsGiven(levels.size());
        MipBands mipBands(size);
        for (int first = 0; first < size.y; first += bandRows) {
            const int rows = std::min(bandRows, size.y - first);
            const auto from = whole.pixels.begin() + first * size.x;
            for (const MipBands::Band& band : mipBands.Add({size.x, rows, {from, from + rows * size.x}})) {
                // A band has to start where the last one of its level ended, which rules out gaps,
                // repeats and swapped rows.
                ASSERT_EQ(band.firstRow, rowsGiven[band.level]) << "each level's rows come in order";
                rowsGiven[band.level] += band.rows.height;
                std::ranges::copy(band.rows.pixels, built[band.level].pixels.begin() + band.firstRow * band.rows.width);
            }
        }
        for (size_t level = 1; level < levels.size(); ++level) {
            // Counted as well as compared: a level that is short of rows is named as such, not
            // just as different pixels.
            EXPECT_EQ(rowsGiven[level], levels[level].height) << size.x << "x" << size.y << ", level " << level;
            EXPECT_EQ(built[level].pixels, levels[level].pixels) << size.x << "x" << size.y << ", level " << level;
        }
    }
}

}  // namespace
}  // namespace mt
