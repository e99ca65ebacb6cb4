/*
 * Makes the widgets that the game's interface is put together from, all in one set of colours and
 * sizes. Each function adds its widget to the given parent and returns a reference for further
 * styling, except Tabs, which returns nothing. The larger pieces are made of the smaller: a window
 * is a panel with a frame, a title label and perhaps a scroll area, and tabs are buttons in a row.
 * For Window and ScrollArea the returned widget is the inner one, to which the caller adds its
 * content.
 */
#include "game/interface/kit/ui_kit.h"

#include <fmt/format.h>

#include "engine/ui/painter.h"
#include "engine/ui/text_block.h"
#include "game/core/audio.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr Vec2 ReferenceSize{1280, 720};
constexpr float SmallestUiScale = 0.5f;
constexpr Color ControlGrey = Color::Shade(0.2f);
constexpr Color TextShadow{0, 0, 0, 0.8f};

constexpr float WindowMargin = 6;    ///< The least gap between a frame and the edge of what it lies on.
constexpr float WindowChrome = 120;  ///< The height that a scrolling window keeps for its title and margins.

constexpr Color ButtonColor{0.1f, 0.08f, 0.08f, 0.92f};
constexpr float TabHeight = 38;
constexpr float ClickVolume = 0.5f;
constexpr float Glow = 1.5f;
constexpr ButtonTints GlowingTints{
    .normal = Colors::White * Glow,
    .hovered = Color{2.4f, 0.6f, 0.5f} * Glow,
    .pressed = Color{4, 0.5f, 0.4f} * Glow,
    .disabled = Color::Shade(0.6f, 0.5f) * Glow,
};

/// The kit's button: a red bar down its left edge, and as wide as asked unless its caption needs more.
class AccentButton final : public Button {
public:
    explicit AccentButton(float width) : Button(ButtonColor), _width(width) { tints = GlowingTints; }

private:
    Extent Measure(int axis) override {
        const Extent caption = Button::Measure(axis);
        // Across, the button may shrink to the smaller of the two widths and prefers the larger.
        // Asked for 200, a caption of 150 gives 150 to 200, and a caption of 260 gives 200 to 260.
        // Its height is left to the caption.
        return axis == 0 ? Extent{std::min(_width, caption.preferred), std::max(_width, caption.preferred)} : caption;
    }

    void Draw(Painter& painter) override {
        constexpr float AccentWidth = 4;
        // The button is drawn first, or its background would cover the red bar.
        Button::Draw(painter);
        painter.Fill({0, 0, AccentWidth, LaidOutSize().y}, UiKit::Red);
    }

    float _width;
};

}  // namespace

Canvas& UiKit::MakeCanvas(std::string_view name, int order) {
    // A larger scale means a smaller canvas, on which the same sizes take up more of the screen: a
    // scale of 2 gives 640 by 360. Settings below 0.5 count as 0.5, which caps the canvas at 2560
    // by 1440 and keeps a scale of 0 from dividing.
    return Canvas::Create(name, order, ReferenceSize / std::max(SmallestUiScale, Settings::UiScale));
}

Widget& UiKit::Rect(Widget& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offMin, Vec2 offMax) {
    return parent.Add(name).Anchor(anchorMin, anchorMax, offMin, offMax);
}

Widget& UiKit::Full(Widget& parent, std::string_view name) {
    return parent.Add(name).Stretch();
}

Image& UiKit::Panel(Widget& parent, Color color, std::string_view name) {
    Image& panel = parent.Add<Image>(name, color);
    // Covers the whole parent unless the caller lays it out otherwise afterwards.
    panel.Stretch();
    return panel;
}

// A white strip one pixel high whose alpha alone varies. Dividing by 63 and not 64 lets the last
// pixel reach `rightAlpha` exactly.
TexturePtr UiKit::Gradient(float leftAlpha, float rightAlpha) {
    constexpr int Steps = 64;
    Bitmap bitmap = Bitmap::Filled(Steps, 1);
    for (int i = 0; i < Steps; ++i)
        bitmap.At(i, 0) = ToPixel(Color::Shade(1, Lerp(leftAlpha, rightAlpha, i / (Steps - 1.0f))));
    return Share(std::move(bitmap), SpriteSampling);
}

Label& UiKit::Label(Widget& parent, std::string_view text, float size, Color color, Align align) {
    // The namespace is needed because inside UiKit the plain name means this function and not the
    // widget class.
    return parent.Add<mt::Label>("tekst", text,
                                 TextStyle{.size = size, .color = color, .align = align, .shadow = TextShadow});
}

float UiKit::FittingSize(std::string_view text, float size, float width) {
    TextBlock block;
    block.SetText(text);
    block.SetStyle({.size = size});
    const float natural = block.NaturalWidth();  // which grows in step with the size
    // Only ever shrinks. A text that is 104 wide at size 13 gets 13 * 88 / 104 = 11 for a width of
    // 88, and one that already fits keeps its size.
    return natural <= width ? size : size * width / natural;
}

Button& UiKit::Btn(Widget& parent, std::string_view text, std::function<void()> onClick, float width, float height,
                   float fontSize) {
    Button& button = parent.Add<AccentButton>("dugme_" + std::string(text), width);
    button.SetStack({.flow = Flow::Right, .padding = {18, 8, 2, 2}, .align = Align::MiddleLeft})
        .SetMinimum({0, height});
    Label(button, text, fontSize, TextC, Align::MiddleLeft);
    // The handler may be empty, and the button then only makes its sound.
    button.onClick = [action = std::move(onClick)] {
        Audio::Play("klik", ClickVolume);
        if (action) action();
    };
    return button;
}

void UiKit::Tabs(Widget& parent, std::span<const std::string_view> captions, size_t current,
                 const std::function<void(size_t)>& open, float width) {
    Widget& row = HBox(parent);
    for (size_t tab = 0; tab < captions.size(); ++tab) {
        // Copies `open`, because the parameter is a reference and the button may be clicked long
        // after this call has returned.
        const auto openThis = [open, tab] { open(tab); };
        // The current tab is marked but can still be clicked, and then calls `open` with its own
        // index.
        Btn(row, fmt::format("{}{}", tab == current ? "▸ " : "", captions[tab]), openThis, width, TabHeight);
    }
}

Widget& UiKit::VBox(Widget& parent, float spacing, float pad, std::string_view name) {
    return parent.Add(name).SetStack({.spacing = spacing, .padding = pad});
}

Widget& UiKit::HBox(Widget& parent, float spacing) {
    return parent.Add("hbox").SetStack({.flow = Flow::Right, .spacing = spacing, .align = Align::MiddleLeft});
}

Widget& UiKit::Row(Widget& parent, std::string_view label, float labelWidth) {
    Widget& row = HBox(parent, 12);
    // One label width for all rows makes the controls after them start in line.
    Label(row, label, ControlTextSize).PreferWidth(labelWidth);
    return row;
}

Widget& UiKit::Window(Widget& parent, Vec2 size, std::string_view title, bool scroll) {
    // The frame lies on a dark sheet that covers the parent, so whoever removes the window must
    // remove that sheet and not just the frame.
    Image& frame = Panel(parent, {0, 0, 0, 0.55f}, "zatamnjenje").Add<Image>("prozor", Bg);
    frame.borderWidth = 2;
    frame.borderColor = RedDark;
    frame.Resize(size).SetStack({.stretch = true}).SetGrow(Grow::ToMinimum).ShrinkToFit(WindowMargin);

    Widget& content = frame.Add("sadrzaj").SetStack({.spacing = 8, .padding = 18, .stretch = true});
    // On a row of its own, so that the title takes only its own width and leaves the rest of the row to the notes.
    if (!title.empty()) Label(HBox(content), title, 28, Red).SetBold();
    // A scrolling window of height 600 leaves 480 for its list, so `size.y` has to exceed 120.
    return scroll ? ScrollArea(content, size.y - WindowChrome) : content;
}

Widget& UiKit::ScrollArea(Widget& parent, float height) {
    ScrollView& view = parent.Add<ScrollView>("skrol", Color{0, 0, 0, 0.2f});
    view.barColor = Muted.WithAlpha(0.6f);
    view.PreferHeight(height);
    // Returns the list inside the view, since that is where the entries must go to be stacked and
    // scrolled.
    return view.MakeList("lista", {.spacing = 6, .padding = 8, .stretch = true});
}

Slider& UiKit::MakeSlider(Widget& parent, float min, float max, float value, std::function<void(float)> onChange) {
    Slider& slider = parent.Add<Slider>("klizac", min, max, value);
    slider.trackColor = ControlGrey;
    slider.fillColor = Red;
    slider.handleColor = TextC;
    slider.onChange = std::move(onChange);
    slider.PreferWidth(300).SetMinimum({100, 24});
    return slider;
}

Toggle& UiKit::MakeToggle(Widget& parent, bool value, std::function<void(bool)> onChange) {
    Toggle& toggle = parent.Add<Toggle>("prekidac", ControlGrey, Red, value);
    toggle.onChange = std::move(onChange);
    toggle.SetMinimum({34, 34});
    return toggle;
}

TextField& UiKit::MakeInput(Widget& parent, std::string_view value, std::string_view placeholder, float width,
                            float textSize) {
    const TextStyle style{.size = textSize, .color = TextC, .shadow = TextShadow};
    TextField& field = parent.Add<TextField>("unos", Color{0.12f, 0.11f, 0.11f}, style);
    field.accentColor = Red;
    field.SetText(value).SetPlaceholder(placeholder, Muted).PreferWidth(width).SetMinimum({0, 44});
    return field;
}

}  // namespace mt
