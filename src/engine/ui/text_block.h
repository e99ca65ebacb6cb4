#pragma once

#include <string>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/ui/align.h"
#include "engine/ui/rich_text.h"

namespace mt {

struct Painter;

struct TextStyle {
    float size = 20;
    Color color = Colors::White;
    Align align = Align::UpperLeft;
    bool bold = false;
    bool rich = false;  ///< Reads the tags of rich_text.h. Only the game's own text asks for it.
    bool wraps = true;  ///< At spaces, or inside a word that is wider than the line.
    Color shadow = Colors::Clear;
    Vec2 shadowOffset{1.5f, -1.5f};
    Color outline = Colors::Clear;
    float outlineWidth = 2;

    bool operator==(const TextStyle&) const = default;
};

/// A text in a style: measures it, breaks it into lines and draws it, and remembers each result until it changes.
/// Text that does not fit its rectangle overflows it.
class TextBlock {
public:
    const std::string& Text() const { return _text; }
    std::string PlainText() const;
    const TextStyle& Style() const { return _style; }
    /// Both return whether the text's size may have changed.
    bool SetText(std::string_view text);
    bool SetStyle(const TextStyle& style);

    /// Of the longest line, when nothing wraps.
    float NaturalWidth();
    float HeightAt(float width);
    /// How far into a text of one line the character at that index begins; its length gives the end.
    float OffsetOf(int index);

    void Draw(Painter& painter, Rect area);

private:
    struct Letter : RichText::Character {
        float offset = 0;  ///< From the start of the text, as if it were one line.
        float advance = 0;
    };
    struct Line {
        size_t first = 0, end = 0;
        float width = 0;
        float size = 0;  ///< Of its largest letter.
    };
    struct Sprite {
        Glyph glyph;  ///< Its box is in pixels from the point of the block's top edge that its lines align to.
        std::optional<Color> color;
    };

    void Shape();
    void Wrap(float width);
    size_t LineEnd(size_t first, float width) const;
    float WidthOf(size_t first, size_t end) const;
    void Rasterise(float pixelsPerUnit);
    /// Draws every sprite once; `tagged` lets the colour tags win over `color`.
    void Stamp(Painter pixels, Vec2 shift, Color color, bool tagged) const;

    std::string _text;
    TextStyle _style;

    bool _shaped = false;
    std::vector<Letter> _letters;
    float _naturalWidth = 0;

    std::optional<float> _wrapWidth;
    std::vector<Line> _lines;
    float _height = 0;

    std::optional<float> _spriteScale;
    std::vector<Sprite> _sprites;
};

}  // namespace mt
