#include "engine/ui/text_editor.h"

#include "engine/base/text.h"

namespace mt {

std::string TextEditor::Text() const {
    return Text::Encode(_text);
}

std::string TextEditor::ShownText() const {
    return Text::Encode(masked ? std::u32string(_text.size(), U'•') : _text);
}

void TextEditor::SetText(std::string_view text) {
    SelectAll();
    ReplaceSelection(text);
}

void TextEditor::MoveCaret(int place, bool selecting) {
    _caret = Clamp(place, 0, Length());
    if (!selecting) _anchor = _caret;
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

void TextEditor::Apply(const Keystroke& stroke) {
    switch (stroke.key) {
        case Key::None: return Type(stroke.text);
        case Key::Left: return Step(-1, stroke);
        case Key::Right: return Step(1, stroke);
        case Key::Home: return MoveCaret(0, stroke.shift);
        case Key::End: return MoveCaret(Length(), stroke.shift);
        case Key::Backspace: return Erase(-1, stroke.ctrl);
        case Key::Delete: return Erase(1, stroke.ctrl);
        default:
            if (stroke.ctrl) ApplyShortcut(stroke.key);
    }
}

void TextEditor::ApplyShortcut(Key key) {
    if (key == Key::A) SelectAll();
    if (key == Key::V) Type(Clipboard::Contents);
    if ((key == Key::C || key == Key::X) && _caret != _anchor && !masked) {
        Clipboard::Contents = Text::Encode(_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
        if (key == Key::X) Type("");
    }
}

void TextEditor::Step(int direction, const Keystroke& stroke) {
    if (_caret == _anchor || stroke.shift) return MoveCaret(Neighbour(direction, stroke.ctrl), stroke.shift);
    MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd(), false);
}

void TextEditor::Erase(int direction, bool wholeWord) {
    if (readOnly) return;
    if (_caret == _anchor) MoveCaret(Neighbour(direction, wholeWord), true);
    ReplaceSelection("");
}

int TextEditor::Neighbour(int direction, bool wholeWord) const {
    const auto insideWord = [&](int at) {
        return at > 0 && at < Length() && (_text[at - 1] != ' ' || _text[at] == ' ');
    };
    int place = _caret + direction;
    while (wholeWord && insideWord(place)) place += direction;
    return place;
}

void TextEditor::Type(std::string_view text) {
    if (!readOnly) ReplaceSelection(text);
}

void TextEditor::ReplaceSelection(std::string_view text) {
    const int start = SelectionStart();
    _text.erase(start, SelectionEnd() - start);
    std::u32string added = Text::Decode(Text::Printable(text));
    if (characterLimit > 0) added = added.substr(0, std::max(0, characterLimit - Length()));
    _text.insert(start, added);
    MoveCaret(start + static_cast<int>(added.size()), false);
}

}  // namespace mt
