#pragma once

#include <string_view>

#include "engine/base/bounds.h"
#include "engine/ui/text_block.h"

namespace mt {

/// Draws over every canvas, for this frame only: make one in `Update` and say what there is to see. Here y runs down
/// from the top-left corner, in units of `scale` pixels. Later calls lie on top.
///
///     Overlay overlay(scale);
///     overlay.Curtain({0, 0, 0, 0.9f});
///     if (overlay.Button({20, 20, 240, 60}, "OK", 24)) Close();
class Overlay {
public:
    explicit Overlay(float scale = 1) : _scale(scale) {}

    float Width() const;
    float Height() const;

    void Fill(Rect area, Color color);
    /// Covers the screen, and keeps the pointer from everything beneath.
    void Curtain(Color color);
    void Text(Rect area, std::string_view text, const TextStyle& style);
    static float TextHeight(std::string_view text, const TextStyle& style, float width);
    /// True in the frame in which it is clicked.
    bool Button(Rect area, std::string_view caption, float fontSize);

private:
    /// In the same units, y up.
    Rect Flipped(Rect area) const;

    float _scale;
};

}  // namespace mt
