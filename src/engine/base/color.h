#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace mt {

/// An sRGB colour with straight alpha. Channels may exceed 1, as glowing things' do.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Shade(float level, float alpha = 1) { return {level, level, level, alpha}; }
    /// Hue, saturation and value each run over 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Scales the colour and leaves alpha alone, which `*` does not.
    constexpr Color Brightened(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    /// The same colour as linear light, for shading.
    Vec4 Linear() const;
    /// "RRGGBB", for a rich-text colour tag.
    std::string Hex() const;

    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float factor) {
    return c * Color::Shade(factor, factor);
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

/// A colour as textures store it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
constexpr Color ToColor(Pixel p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

float SrgbToLinear(float channel);
float LinearToSrgb(float channel);

}  // namespace mt
