#pragma once

// The game's look: dark translucent panels with a dark red outline, warm light text with a shadow, and buttons that
// glow red. Every window is built from these pieces. Sizes are canvas units; see engine/ui/widget.h for placing.
//
//     Widget& content = UiKit::Window(parent, {480, 240}, "NASLOV");
//     UiKit::Label(content, "Tekst", 18, UiKit::Muted);
//     UiKit::Btn(content, "Kupi", buy, 200).SetAvailable(affordable);

#include <functional>
#include <span>
#include <string_view>

#include "engine/ui/widgets.h"

namespace mt {

class UiKit {
public:
    static constexpr Color Red{0.85f, 0.1f, 0.06f};
    static constexpr Color RedDark{0.45f, 0.04f, 0.03f};
    static constexpr Color Bg{0.05f, 0.04f, 0.045f, 0.93f};
    static constexpr Color TextC{0.93f, 0.9f, 0.86f};
    static constexpr Color Muted{0.62f, 0.59f, 0.57f};
    static constexpr Color Warning{1, 0.75f, 0.3f};
    static constexpr Color Money{0.5f, 1, 0.6f};
    static constexpr float ControlTextSize = 19;

    /// A canvas of 1280 x 720 units, or fewer at a larger interface scale.
    static Canvas& MakeCanvas(std::string_view name, int order);

    static Widget& Rect(Widget& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offMin = {},
                        Vec2 offMax = {});
    /// Both cover their parent.
    static Widget& Full(Widget& parent, std::string_view name = "puno");
    static Image& Panel(Widget& parent, Color color, std::string_view name = "panel");
    /// White, with an alpha that runs evenly from its left edge to its right.
    static TexturePtr Gradient(float leftAlpha, float rightAlpha);

    /// Shows the text as it stands; the game's own text may ask for its tags to be read with `SetRich`.
    static mt::Label& Label(Widget& parent, std::string_view text, float size = 20, Color color = TextC,
                            Align align = Align::UpperLeft);
    /// The size, no larger than `size`, at which each line of the text is no wider than `width`.
    static float FittingSize(std::string_view text, float size, float width);
    /// Clicks audibly, then calls `onClick`. In a stack it grows rather than clip its caption.
    static Button& Btn(Widget& parent, std::string_view text, std::function<void()> onClick, float width = 300,
                       float height = 44, float fontSize = 19);
    /// A row of buttons with a mark on the current one. `open` is given the index of the one that is clicked.
    static void Tabs(Widget& parent, std::span<const std::string_view> captions, size_t current,
                     const std::function<void(size_t)>& open, float width);

    static Widget& VBox(Widget& parent, float spacing = 8, float pad = 0, std::string_view name = "vbox");
    /// Its children are centred on the row's height.
    static Widget& HBox(Widget& parent, float spacing = 8);
    /// A row that begins with a label; add the controls to it.
    static Widget& Row(Widget& parent, std::string_view label, float labelWidth = 300);

    /// Dims the parent and centres a frame on it. Returns the column to fill, whose children take its full width;
    /// with `scroll`, a list. The frame grows for content that cannot shrink, and is scaled down on a small screen.
    static Widget& Window(Widget& parent, Vec2 size, std::string_view title, bool scroll = false);
    /// Returns the list to fill. Its parent is the `ScrollView`.
    static Widget& ScrollArea(Widget& parent, float height);

    /// Building a control never calls its handler.
    static Slider& MakeSlider(Widget& parent, float min, float max, float value, std::function<void(float)> onChange);
    static Toggle& MakeToggle(Widget& parent, bool value, std::function<void(bool)> onChange);
    static TextField& MakeInput(Widget& parent, std::string_view value, std::string_view placeholder, float width = 480,
                                float textSize = ControlTextSize);
};

}  // namespace mt
