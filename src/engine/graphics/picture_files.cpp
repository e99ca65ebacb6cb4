#include "engine/graphics/picture_files.h"

// The JPEG library's header needs the standard one before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <csetjmp>
#include <cstdint>

namespace mt::PictureFiles {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8\xff";
/// A progressive JPEG of the largest side holds its coefficients whole while it is read: 2 bytes a pixel for each
/// of its three components. A file that asks for more is damaged.
constexpr long MostJpegWorkingBytes = 160L << 20;

bool StartsWith(std::string_view file, std::string_view signature) {
    return file.substr(0, signature.size()) == signature;
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

/// The first chunk of a PNG file is its header.
std::optional<Size> PngHeaderSize(std::string_view file) {
    if (file.size() < 24 || BigEndian(file, 8, 4) != 13 || file.substr(12, 4) != "IHDR") return {};
    const uint32_t width = BigEndian(file, 16, 4), height = BigEndian(file, 20, 4);
    if (width > INT32_MAX || height > INT32_MAX) return {};
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

bool IsFrameMarker(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// The segments before a JPEG's frame header give their lengths, and may be padded with 0xff between them.
std::optional<Size> JpegHeaderSize(std::string_view file) {
    size_t at = 2;
    while (at + 4 <= file.size()) {
        if (static_cast<uint8_t>(file[at]) != 0xff) return {};
        const auto marker = static_cast<uint8_t>(file[at + 1]);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // A scan, a restart or the end before any frame: no picture.
        if (marker == 0xda || marker == 0xd9 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7)) return {};
        const uint32_t length = BigEndian(file, at + 2, 2);
        if (length < 2) return {};
        if (IsFrameMarker(marker)) {
            if (at + 9 > file.size() || length < 7) return {};
            return Size{static_cast<int>(BigEndian(file, at + 7, 2)), static_cast<int>(BigEndian(file, at + 5, 2))};
        }
        at += 2 + length;
    }
    return {};
}

std::string DecodePng(std::string_view file, Size size, Pixel* pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return image.message;
    if (image.width != static_cast<uint32_t>(size.width) || image.height != static_cast<uint32_t>(size.height)) {
        png_image_free(&image);
        return "its header is not what it seemed";
    }
    // Pictures of ours carry no gamma, and a 16-bit one is in sRGB as an 8-bit one is: it only loses its low bits.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_RGBA;
    // A negative stride puts the bottom row first.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels, stride, nullptr)) return image.message;
    return "";
}

/// The JPEG library leaves a call by a long jump when the file is damaged.
struct JpegReading {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    char complaint[JMSG_LENGTH_MAX] = "";
};

JpegReading& ReadingOf(j_common_ptr info) {
    return *static_cast<JpegReading*>(info->client_data);
}

[[noreturn]] void GiveUp(j_common_ptr info) {
    JpegReading& reading = ReadingOf(info);
    if (reading.complaint[0] == '\0') info->err->format_message(info, reading.complaint);
    std::longjmp(reading.escape, 1);
}

/// A file that the library has to make excuses for is damaged too.
void ComplainOfWarnings(j_common_ptr info, int level) {
    if (level < 0) GiveUp(info);
}

void CountScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= MostScans) return;
    std::snprintf(ReadingOf(info).complaint, JMSG_LENGTH_MAX, "it has more than %d scans", MostScans);
    GiveUp(info);
}

/// No object with a destructor may live here, as the long jump leaves this frame without running it.
bool ReadJpeg(JpegReading& reading, std::string_view file, Size size, Pixel* pixels) {
    jpeg_decompress_struct& info = reading.info;
    info.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = GiveUp;
    reading.errors.emit_message = ComplainOfWarnings;
    info.client_data = &reading;
    if (setjmp(reading.escape)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MostJpegWorkingBytes;
    reading.progress.progress_monitor = CountScans;
    info.progress = &reading.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    if (info.image_width != static_cast<JDIMENSION>(size.width) ||
        info.image_height != static_cast<JDIMENSION>(size.height) ||
        (info.num_components != 1 && info.num_components != 3)) {
        std::snprintf(reading.complaint, JMSG_LENGTH_MAX,
                      "it is a JPEG of %d components, and only grey and colour ones are taken", info.num_components);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            pixels + static_cast<size_t>(size.height - 1 - static_cast<int>(info.output_scanline)) * size.width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    return true;
}

std::string DecodeJpeg(std::string_view file, Size size, Pixel* pixels) {
    JpegReading reading;
    const bool read = ReadJpeg(reading, file, size, pixels);
    jpeg_destroy_decompress(&reading.info);
    return read ? "" : reading.complaint;
}

}  // namespace

std::optional<Size> HeaderSize(std::string_view file) {
    if (StartsWith(file, PngSignature)) return PngHeaderSize(file);
    if (StartsWith(file, JpegSignature)) return JpegHeaderSize(file);
    return {};
}

std::string Decode(std::string_view file, Size size, Pixel* pixels) {
    if (StartsWith(file, PngSignature)) return DecodePng(file, size, pixels);
    if (StartsWith(file, JpegSignature)) return DecodeJpeg(file, size, pixels);
    return "it is no PNG or JPEG picture";
}

}  // namespace mt::PictureFiles
