/*
 * Hands text and style to a text block, and calls Invalidate only when the block reports a change.
 */
#include "engine/ui/label.h"

namespace mt {

Label::Label(std::string_view text, const TextStyle& style) {
    _block.SetText(text);
    _block.SetStyle(style);
}

Label& Label::SetText(std::string_view text) {
    if (_block.SetText(text)) Invalidate();
    return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
    if (_block.SetStyle(style)) Invalidate();
    return *this;
}

Label& Label::SetOutline(Color color, float width) {
    return Restyle(&TextStyle::outline, color).Restyle(&TextStyle::outlineWidth, width);
}

Extent Label::Measure(int axis) {
    if (axis == 0) return {.preferred = _block.NaturalWidth()};
    // The height holds for the width already laid out, so widths must be settled first. With
    // minimum and preferred equal, a stack cannot squeeze the lines.
    const float height = _block.HeightAt(LaidOutSize().x);
    return {height, height};
}

void Label::Draw(Painter& painter) {
    _block.Draw(painter, Rect::Between({}, LaidOutSize()));
}

}  // namespace mt
