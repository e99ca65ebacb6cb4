#pragma once

#include <string>
#include <string_view>

#include "engine/base/bounds.h"
#include "engine/graphics/texture.h"

namespace mt {

/// A character's picture on a page of the font's atlas: white, with its shape in the alpha.
struct Glyph {
    TexturePtr page;  ///< Null for a character that draws nothing.
    Rect uv;
    Rect box;  ///< In pixels from the pen, which stands on the baseline; y up.
};

/// The one font, regular and bold. Its measures are in ems: multiply them by the font size. They hold at every size,
/// so text can be laid out once and drawn at any scale. Main thread only.
class Font {
public:
    static constexpr float Ascent = 0.92f;
    static constexpr float LineHeight = 1.15f;

    /// How far the character moves the pen.
    static float Advance(char32_t character, bool bold);
    /// What to add to the pen between two neighbours.
    static float Kerning(char32_t left, char32_t right, bool bold);

    /// The character at that font size, moved right by a fraction of a pixel. It is rasterised on first use.
    static Glyph Picture(char32_t character, bool bold, float pixelSize, float shift = 0);

    /// The bytes of a font file, such as "DejaVuSans.ttf", that text is drawn with: the data folder's own copy, or else
    /// the system's, from which it was taken. Ours gives way when it is missing, and with one warning when it is
    /// damaged (no face that scales) or `Files::ReadData` leaves it out. Empty when neither will do.
    static std::string ReadFile(std::string_view name);
};

}  // namespace mt
