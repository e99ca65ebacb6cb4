/*
 * Converts sRGB colours from HSV, to linear light and to hex text, with the two sRGB transfer
 * curves.
 */
#include "engine/base/color.h"

#include <fmt/format.h>

namespace mt {

Color Color::FromHsv(float hue, float saturation, float value) {
    // At hue 0 with full saturation and value, `k` is 5, 3 and 1, which gives 1, 0 and 0: pure
    // red.
    const auto channel = [&](float sextant) {
        const float k = Wrap(sextant + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec4 Color::Linear() const {
    return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a};
}

std::string Color::Hex() const {
    // Clamps each channel, so a glowing 1.5 still gives FF.
    const Pixel pixel = ToPixel(*this);
    return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

float SrgbToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

}  // namespace mt
