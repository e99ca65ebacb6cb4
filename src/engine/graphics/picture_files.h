#pragma once

// The two kinds of picture file that the game reads: PNG, which it ships, and JPEG, which a model may carry. Anyone can
// replace a picture, so each is read by a decoder that is made for hostile files, and what it may cost is bounded
// before it begins: a file of any other kind, whatever its name says, is damaged.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace mt::PictureFiles {

struct Size {
    int width = 0;
    int height = 0;
};

/// A progressive JPEG refines its picture in scans, and each scan walks every block of it. A photo has about ten.
constexpr int MostScans = 64;

/// The size that the header of a PNG or JPEG file gives; none for any other file, or when the header does not lie
/// within these bytes (a JPEG's notes may come before it).
std::optional<Size> HeaderSize(std::string_view file);

/// Decodes a PNG or JPEG file whose header gave `size` into `pixels`, which hold that many, bottom row first. Returns
/// what is wrong with the file, or an empty text.
std::string Decode(std::string_view file, Size size, Pixel* pixels);

}  // namespace mt::PictureFiles
