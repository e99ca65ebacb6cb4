/*
 * Builds PNG and JPEG files in memory through libpng and libjpeg. The two JPEG makers share
 * `JpegFile` and differ in colour space and scan script, which `ScanScript` writes for the
 * progressive one. `WithSampleBits` patches finished JPEG bytes without encoding again. Both
 * encoders write the bitmap's highest row first, as the files run from the top down.
 */
#include "support/picture_files.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <gtest/gtest.h>

namespace mt {
namespace {

// An 8 by 8 block has 64 coefficients: the average and these 63 others, each of which takes one
// scan.
constexpr int AverageBands = 63;

void Append(png_structp png, png_bytep bytes, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

/// The average goes first at a coarser precision, then gets a bit more in each scan. Then each other coefficient.
std::vector<jpeg_scan_info> ScanScript(int scans) {
    // With 66 scans, 3 go to the average, ending at bits 2, 1 and 0, and 63 to the other bands.
    // With 10, the average takes one and bands 1 to 9 the rest; the higher bands are left out of
    // the file.
    const int averageScans = std::max(scans - AverageBands, 1);
    std::vector<jpeg_scan_info> script;
    for (int scan = 0; scan < averageScans; ++scan) {
        const int bits = averageScans - 1 - scan;
        script.push_back({1, {0}, 0, 0, scan == 0 ? 0 : bits + 1, bits});
    }
    for (int band = 1; static_cast<int>(script.size()) < scans; ++band) script.push_back({1, {0}, band, band, 0, 0});
    return script;
}

}  // namespace

std::string Png16File(const Bitmap& bitmap) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, Append, nullptr);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        std::vector<png_byte> row;
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            // Writing each byte twice multiplies it by 257, as 0x12 becomes 0x1212, and makes the
            // order of the two bytes irrelevant.
            for (const uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a}) row.insert(row.end(), 2, channel);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

namespace {

/// Grey files hold the bitmap's red channel; CMYK files its four channels as the four inks.
std::string JpegFile(const Bitmap& bitmap, J_COLOR_SPACE space, const std::vector<jpeg_scan_info>& script) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // As the pointer starts null, libjpeg allocates the buffer. Both variables are final once
    // compression finishes, and freeing the buffer is left to this function.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = bitmap.width;
    info.image_height = bitmap.height;
    info.input_components = space == JCS_CMYK ? 4 : 1;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // This follows `jpeg_set_defaults`, which would clear a script set earlier. `info` keeps just
    // the pointer, so `script` has to outlive the compression.
    if (!script.empty()) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        std::vector<JSAMPLE> row;
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            if (space == JCS_CMYK) {
                row.insert(row.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            } else {
                row.push_back(pixel.r);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

}  // namespace

std::string ProgressiveJpegFile(const Bitmap& bitmap, int scans) {
    return JpegFile(bitmap, JCS_GRAYSCALE, ScanScript(scans));
}

std::string CmykJpegFile(const Bitmap& bitmap) {
    return JpegFile(bitmap, JCS_CMYK, {});
}

std::string WithSampleBits(std::string jpeg, int bits) {
    // The frame's header follows the segments before it; its first byte is the samples' precision.
    for (size_t at = 2; at + 4 < jpeg.size();) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            jpeg[at + 4] = static_cast<char>(bits);
            return jpeg;
        }
        // The big-endian length counts its own two bytes but not the marker's two: a segment at 2
        // with length 16 puts the next one at 20.
        at += 2 + (static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]));
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

}  // namespace mt
