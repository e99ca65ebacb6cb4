#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace mt {

/// The bytes of a PNG file with 16 bits a channel, each of them the bitmap's times 257, with no note of its gamma.
std::string Png16File(const Bitmap& bitmap);

/// The bytes of a progressive JPEG file of the bitmap's red channel, in `scans` scans: one band of coefficients
/// each, of which the first ones refine the average bit by bit. From 1 to 77 scans.
std::string ProgressiveJpegFile(const Bitmap& bitmap, int scans);

/// The bytes of a JPEG file in four inks: the bitmap's red, green, blue and alpha as cyan, magenta, yellow and black.
std::string CmykJpegFile(const Bitmap& bitmap);

/// The JPEG file with its frame's header saying that each sample has `bits` bits, which is all that tells a 12-bit
/// file from an 8-bit one before its samples.
std::string WithSampleBits(std::string jpeg, int bits);

}  // namespace mt
