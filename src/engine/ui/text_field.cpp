#include "engine/ui/text_field.h"

#include "engine/ui/painter.h"

namespace mt {
namespace {

constexpr float Margin = 12;
constexpr float LineWidth = 2;  ///< Of the caret and the underline.
constexpr float SelectionAlpha = 0.5f;
constexpr double BlinkSeconds = 1;

}  // namespace

TextField::TextField(Color background, TextStyle style) : Image(background) {
    style.align = Align::MiddleLeft;
    style.rich = style.wraps = false;
    _shown.SetStyle(style);
    _placeholder.SetStyle(style);
}

TextField& TextField::SetText(std::string_view text) {
    _editor.SetText(text);
    Refresh();
    return *this;
}

TextField& TextField::SetPlaceholder(std::string_view text, Color color) {
    TextStyle style = _placeholder.Style();
    style.color = color;
    _placeholder.SetStyle(style);
    _placeholder.SetText(text);
    return *this;
}

TextField& TextField::SetCharacterLimit(int limit) {
    _editor.characterLimit = limit;
    return SetText(Text());
}

TextField& TextField::SetMasked() {
    _editor.masked = true;
    Refresh();
    return *this;
}

TextField& TextField::SetReadOnly() {
    _editor.readOnly = true;
    return *this;
}

std::string TextField::ShownText() const {
    return _editor.Length() == 0 ? _placeholder.Text() : _shown.Text();
}

void TextField::Draw(Painter& painter) {
    Image::Draw(painter);
    const Vec2 size = LaidOutSize();
    if (HasFocus()) painter.Fill({0, 0, size.x, LineWidth}, accentColor);

    const Rect window{Margin, 0, size.x - 2 * Margin, size.y};
    ScrollToCaret(window.width);
    const Rect line{window.x - _scrolled, 0, window.width, size.y};
    Painter inner = painter.Within(window.Grown(LineWidth));
    if (HasFocus()) DrawEditing(inner, line);
    (_editor.Length() == 0 ? _placeholder : _shown).Draw(inner, line);
}

void TextField::DrawEditing(Painter& painter, Rect line) {
    const float height = _shown.Style().size * Font::LineHeight;
    const float bottom = (line.height - height) / 2;
    const float start = _shown.OffsetOf(_editor.SelectionStart());
    const float end = _shown.OffsetOf(_editor.SelectionEnd());
    painter.Fill({line.x + start, bottom, end - start, height}, accentColor.WithAlpha(SelectionAlpha));
    if (std::fmod(Clock::PreciseRealTime() - _lastEdit, BlinkSeconds) < BlinkSeconds / 2) {
        painter.Fill({line.x + _shown.OffsetOf(_editor.Caret()) - LineWidth / 2, bottom, LineWidth, height},
                     _shown.Style().color);
    }
}

void TextField::ScrollToCaret(float width) {
    const float caret = HasFocus() ? _shown.OffsetOf(_editor.Caret()) : 0;
    _scrolled = Clamp(_scrolled, caret - width, caret);
    _scrolled = Clamp(_scrolled, 0, std::max(0.0f, _shown.NaturalWidth() - width));
}

bool TextField::OnPress(const PointerEvent& event) {
    Focus();
    _editor.MoveCaret(PlaceAt(event.position), false);
    Refresh();
    return true;
}

bool TextField::OnDrag(const PointerEvent& event) {
    _editor.MoveCaret(PlaceAt(event.position), true);
    return true;
}

void TextField::OnKeystroke(const Keystroke& stroke) {
    if (stroke.key == Key::Escape) SetText(_textAtFocus);
    if (stroke.key == Key::Escape || stroke.key == Key::Enter || stroke.key == Key::PadEnter) return Unfocus();
    _editor.Apply(stroke);
    Refresh();
}

void TextField::OnFocusChanged(bool focused) {
    if (focused) {
        _textAtFocus = Text();
        Refresh();
    } else if (onEndEdit) {
        onEndEdit(Text());
    }
}

int TextField::PlaceAt(Vec2 screenPoint) {
    const float x = ToLocal(screenPoint).x - Margin + _scrolled;
    int place = 0;
    while (place < _editor.Length() && x > (_shown.OffsetOf(place) + _shown.OffsetOf(place + 1)) / 2) ++place;
    return place;
}

void TextField::Refresh() {
    _shown.SetText(_editor.ShownText());
    _lastEdit = Clock::PreciseRealTime();
}

}  // namespace mt
