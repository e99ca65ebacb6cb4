#pragma once

#include "engine/ui/text_block.h"
#include "engine/ui/widget.h"

namespace mt {

/// Text, which wraps at the widget's width and asks a stack for the height that this takes. It takes no pointer.
/// Setting what is already set costs a comparison, so a label may be written every frame.
class Label final : public Widget {
public:
    explicit Label(std::string_view text = "", const TextStyle& style = {});

    /// With its tags.
    const std::string& Text() const { return _block.Text(); }
    /// What a reader sees.
    std::string PlainText() const { return _block.PlainText(); }
    const TextStyle& Style() const { return _block.Style(); }

    Label& SetText(std::string_view text);
    Label& SetStyle(const TextStyle& style);
    Label& SetColor(Color color) { return Restyle(&TextStyle::color, color); }
    Label& SetAlign(Align align) { return Restyle(&TextStyle::align, align); }
    Label& SetBold(bool bold = true) { return Restyle(&TextStyle::bold, bold); }
    Label& SetOutline(Color color, float width);
    /// Reads the tags of rich_text.h in the text, which otherwise shows as it stands. Only for the game's own text: put
    /// anything that a file, a peer or the player wrote into it through `RichText::Literal`.
    Label& SetRich(bool rich = true) { return Restyle(&TextStyle::rich, rich); }

private:
    template <class T>
    Label& Restyle(T TextStyle::*field, T value) {
        TextStyle style = Style();
        style.*field = value;
        return SetStyle(style);
    }

    Extent Measure(int axis) override;
    void Draw(Painter& painter) override;

    TextBlock _block;
};

}  // namespace mt
