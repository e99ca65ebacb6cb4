#pragma once

#include <string>

#include "engine/input/input.h"

namespace mt {

/// One line of text with a caret and a selection, and what each keystroke does to it. Places count characters.
class TextEditor {
public:
    int characterLimit = 0;  ///< 0 for none.
    bool readOnly = false;   ///< It can still be selected and copied.
    bool masked = false;     ///< It shows dots and cannot be copied.

    std::string Text() const;
    std::string ShownText() const;
    int Length() const { return static_cast<int>(_text.size()); }
    /// Puts the caret at the end.
    void SetText(std::string_view text);

    int Caret() const { return _caret; }
    int SelectionStart() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    void MoveCaret(int place, bool selecting);
    void SelectAll();

    void Apply(const Keystroke& stroke);

private:
    void ApplyShortcut(Key key);
    void Step(int direction, const Keystroke& stroke);
    void Erase(int direction, bool wholeWord);
    int Neighbour(int direction, bool wholeWord) const;
    void Type(std::string_view text);
    void ReplaceSelection(std::string_view text);

    std::u32string _text;
    int _caret = 0;
    int _anchor = 0;  ///< The selection's other end.
};

}  // namespace mt
