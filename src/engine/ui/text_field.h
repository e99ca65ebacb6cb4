#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_editor.h"

namespace mt {

/// A line of text to edit. A click or `Focus` begins the editing; Enter, Escape or a click elsewhere ends it.
class TextField final : public Image {
public:
    TextField(Color background, TextStyle style);

    Color accentColor{0.3f, 0.5f, 0.9f};  ///< Of the selection, and of the line under a field that is being edited.
    /// Escape first brings back the text that the editing began with.
    std::function<void(const std::string&)> onEndEdit;

    std::string Text() const { return _editor.Text(); }
    TextField& SetText(std::string_view text);
    /// Shown while the field is empty.
    TextField& SetPlaceholder(std::string_view text, Color color);
    /// What a reader sees: the text, its mask or the placeholder.
    std::string ShownText() const;
    TextField& SetCharacterLimit(int limit);
    TextField& SetMasked();
    TextField& SetReadOnly();

private:
    void Draw(Painter& painter) override;
    void DrawEditing(Painter& painter, Rect line);
    void ScrollToCaret(float width);
    bool OnPress(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    void OnKeystroke(const Keystroke& stroke) override;
    void OnFocusChanged(bool focused) override;

    int PlaceAt(Vec2 screenPoint);
    void Refresh();

    TextEditor _editor;
    TextBlock _shown, _placeholder;
    std::string _textAtFocus;
    float _scrolled = 0;
    double _lastEdit = 0;
};

}  // namespace mt
