/*
 * Feeds whole, damaged and foreign picture files to the decoder, then fills its shared memory
 * budget until it refuses. Bitmaps that are alive hold their share of that budget, so the second
 * test depends on which ones it keeps and which it lets go. Loading a texture while the budget is
 * full shows how a refusal reaches the caller.
 */
#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graphics/picture_files.h"
#include "support/picture_files.h"
#include "support/test_model.h"

namespace mt {
namespace {

TEST(Pictures, OnlyWholePngAndJpegFilesAreDecoded) {
    const Bitmap colours{2, 2, {{1, 2, 3, 4}, {5, 6, 7, 128}, {9, 10, 11, 255}, {13, 14, 15, 0}}};
    // One flat grey comes through JPEG's lossy coding unchanged, so the pixels can be compared
    // exactly.
    const Bitmap grey = Bitmap::Filled(24, 16, {100, 100, 100, 255});
    EXPECT_EQ(Bitmap::Decode(PngFile(colours)).pixels, colours.pixels);
    EXPECT_EQ(Bitmap::Decode(Png16File(colours)).pixels, colours.pixels);
    for (const int scans : {1, 10, PictureFiles::MostScans}) {
        EXPECT_EQ(Bitmap::Decode(ProgressiveJpegFile(grey, scans)).pixels, grey.pixels) << scans;
    }

    const std::string png = PngFile(colours);
    const std::string jpeg = ProgressiveJpegFile(grey, 10);
    // Each must be refused as a whole, with a reason. Cutting 16 bytes from the PNG takes off its
    // 12-byte closing chunk and the 4 bytes before it.
    const std::string refused[] = {
        "",
        "P5\n4096 4096\n65535\n",  // a header of many samples that never come
        std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16 +X 16\n\x02\x02\x00\x10", 51),
        "BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0",
        "GIF89a\x01\0\x01\0\0\0\0",
        ProgressiveJpegFile(grey, PictureFiles::MostScans + 1),  // each scan walks every block again
        png.substr(0, png.size() - 16),
        std::string(png).replace(png.size() - 20, 1, "x"),
        jpeg.substr(0, jpeg.size() / 2),
        std::string(jpeg).replace(jpeg.size() / 2, 1, "\xff"),
    };
    for (const std::string& file : refused) {
        std::string refusal;
        EXPECT_TRUE(Bitmap::Decode(file, &refusal).IsEmpty()) << file.size();
        EXPECT_NE(refusal, "");
    }
}

TEST(Pictures, AllThatAreDecodedTogetherStayWithinOneBudget) {
    TestData data;
    const std::string largest = PngFile(Bitmap::Filled(Bitmap::MostSide, Bitmap::MostSide));
    const size_t bytes = size_t{Bitmap::MostSide} * Bitmap::MostSide * sizeof(Pixel);
    std::vector<Bitmap> held;
    std::string refusal;
    // The bound ends the loop one picture past the budget even if the decoder never refuses, and
    // the check below then fails.
    while (held.size() <= Bitmap::MostDecodedBytes / bytes) {
        Bitmap next = Bitmap::Decode(largest, &refusal);
        if (next.IsEmpty()) break;
        held.push_back(std::move(next));
    }
    EXPECT_LE(held.size() * bytes, Bitmap::MostDecodedBytes);
    // Refusing too early is wrong too: the room left over may be no more than one picture.
    EXPECT_GE(held.size() * bytes, Bitmap::MostDecodedBytes - bytes);
    EXPECT_TRUE(Text::Contains(refusal, "MB")) << refusal;

    data.Add("large.png", largest);
    size_t warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });
    const TexturePtr texture = LoadTexture(Paths::Data() / "large.png");
    ASSERT_TRUE(texture);
    // With no room to decode, the texture is still there but holds a single pixel.
    EXPECT_EQ(texture->Pixels().pixels.size(), 1);
    EXPECT_EQ(warnings, 1);

    // A picture's copy holds its share as the picture does.
    const Bitmap copy = held.back();
    held.pop_back();
    // Dropping the original frees nothing while its copy lives. The next pop gives up a share
    // nobody else holds, so there is room again.
    EXPECT_TRUE(Bitmap::Decode(largest).IsEmpty());
    held.pop_back();
    EXPECT_FALSE(Bitmap::Decode(largest).IsEmpty());
}

}  // namespace
}  // namespace mt
