#include "engine/ui/text_block.h"

#include <utility>

#include "engine/base/text.h"
#include "engine/ui/painter.h"

namespace mt {
namespace {

/// Keeps a text that was given exactly its own width from wrapping over a rounding error.
constexpr float WrapSlack = 0.05f;

}  // namespace

std::string TextBlock::PlainText() const {
    return _style.rich ? RichText::Plain(_text) : _text;
}

bool TextBlock::SetText(std::string_view text) {
    if (text == _text) return false;
    _text = text;
    _shaped = false;
    return true;
}

bool TextBlock::SetStyle(const TextStyle& style) {
    const auto shape = [](const TextStyle& s) { return std::tie(s.size, s.align, s.bold, s.rich, s.wraps); };
    const bool reshaped = shape(style) != shape(_style);
    _style = style;
    if (reshaped) _shaped = false;
    return reshaped;
}

float TextBlock::NaturalWidth() {
    Shape();
    return _naturalWidth;
}

float TextBlock::HeightAt(float width) {
    Shape();
    Wrap(width);
    return _height;
}

float TextBlock::OffsetOf(int index) {
    Shape();
    return static_cast<size_t>(index) < _letters.size() ? _letters[index].offset : WidthOf(0, _letters.size());
}

void TextBlock::Draw(Painter& painter, Rect area) {
    if (_text.empty()) return;
    const float height = HeightAt(area.width);
    const Vec2 place = Fractions(_style.align);
    const Vec2 anchor(area.x + area.width * place.x, area.y + (area.height - height) * place.y + height);
    const Rect reach{anchor.x - _naturalWidth * place.x, anchor.y - height, _naturalWidth, height};
    if (!painter.CanShow(reach.Grown(_style.size))) return;

    const float scale = painter.placement.Scale();
    Rasterise(scale);
    const Painter pixels = painter.InPixelsFrom(anchor);
    const auto backing = [&](Color color) { return color.WithAlpha(color.a * _style.color.a); };
    if (_style.shadow.a > 0) Stamp(pixels, glm::trunc(_style.shadowOffset * scale), backing(_style.shadow), false);
    if (_style.outline.a > 0) {
        constexpr int Directions = 8;
        for (int i = 0; i < Directions; ++i) {
            const Vec2 direction = ToGround(YawDirection(i * 360.0f / Directions));
            Stamp(pixels, glm::round(direction * _style.outlineWidth * scale), backing(_style.outline), false);
        }
    }
    Stamp(pixels, {}, _style.color, true);
}

void TextBlock::Shape() {
    if (std::exchange(_shaped, true)) return;
    _letters.clear();
    float pen = 0;
    const std::string source = _style.rich ? _text : RichText::Literal(_text);
    for (const RichText::Character& character : RichText::Parse(source, _style.size, _style.bold)) {
        if (!_letters.empty())
            pen += character.size * Font::Kerning(_letters.back().code, character.code, character.bold);
        const float advance = character.code < ' ' ? 0 : character.size * Font::Advance(character.code, character.bold);
        _letters.push_back({character, pen, advance});
        pen += advance;
    }

    _wrapWidth.reset();
    Wrap(Infinity);
    _naturalWidth = std::ranges::max(_lines, {}, &Line::width).width;
}

void TextBlock::Wrap(float width) {
    if (!_style.wraps) width = Infinity;
    if (std::exchange(_wrapWidth, width) == width) return;
    _spriteScale.reset();
    _lines.clear();
    _height = 0;
    for (size_t first = 0; first <= _letters.size();) {
        const size_t end = LineEnd(first, width + WrapSlack);
        float size = first == end ? _style.size : 0;
        for (size_t i = first; i < end; ++i) size = std::max(size, _letters[i].size);
        _lines.push_back({first, end, WidthOf(first, end), size});
        _height += size * Font::LineHeight;

        const bool brokeInsideWord = end < _letters.size() && _letters[end].code != ' ' && _letters[end].code != '\n';
        first = brokeInsideWord ? end : end + 1;
    }
}

size_t TextBlock::LineEnd(size_t first, float width) const {
    size_t lastSpace = first;
    for (size_t i = first; i < _letters.size(); ++i) {
        if (_letters[i].code == '\n') return i;
        if (_letters[i].code == ' ') {
            lastSpace = i;
        } else if (i > first && WidthOf(first, i + 1) > width) {
            return lastSpace > first ? lastSpace : i;
        }
    }
    return _letters.size();
}

float TextBlock::WidthOf(size_t first, size_t end) const {
    return first == end ? 0 : _letters[end - 1].offset + _letters[end - 1].advance - _letters[first].offset;
}

void TextBlock::Rasterise(float pixelsPerUnit) {
    if (std::exchange(_spriteScale, pixelsPerUnit) == pixelsPerUnit) return;
    _sprites.clear();
    float top = 0;
    for (const Line& line : _lines) {
        const float left = -line.width * Fractions(_style.align).x;
        const float baseline = std::round((top - line.size * Font::Ascent) * pixelsPerUnit);
        for (size_t i = line.first; i < line.end; ++i) {
            const Letter& letter = _letters[i];
            if (letter.code <= ' ') continue;
            const float pen = (left + letter.offset - _letters[line.first].offset) * pixelsPerUnit;
            Glyph glyph = Font::Picture(letter.code, letter.bold, letter.size * pixelsPerUnit, pen - std::floor(pen));
            glyph.box.x += std::floor(pen);
            glyph.box.y += baseline;
            if (glyph.page) _sprites.push_back({std::move(glyph), letter.color});
        }
        top -= line.size * Font::LineHeight;
    }
}

void TextBlock::Stamp(Painter pixels, Vec2 shift, Color color, bool tagged) const {
    pixels.placement.origin = pixels.placement.Apply(shift);
    for (const auto& [glyph, own] : _sprites) {
        pixels.Picture(glyph.box, glyph.page, tagged && own ? own->WithAlpha(own->a * color.a) : color, glyph.uv);
    }
}

}  // namespace mt
