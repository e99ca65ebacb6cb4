/*
 * Turns each call into items on the OverlayLayer, converting from y down to the layer's y up. A
 * button is drawn and tested against the pointer in the same call, so an Overlay itself holds
 * nothing but its scale.
 */
#include "engine/ui/overlay.h"

#include "engine/ui/overlay_layer.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui.h"

namespace mt {
namespace {

constexpr Color ButtonEdge = Color::Shade(0.36f);
constexpr Color ButtonResting = Color::Shade(0.14f);
constexpr Color ButtonHovered = Color::Shade(0.24f);
constexpr Color ButtonPressed = Color::Shade(0.34f);
constexpr float ButtonEdgeWidth = 2;

}  // namespace

float Overlay::Width() const {
    return Ui::ScreenSize().x / _scale;
}

float Overlay::Height() const {
    return Ui::ScreenSize().y / _scale;
}

void Overlay::Fill(Rect area, Color color) {
    OverlayLayer::Add(Flipped(area), _scale).background = color;
}

void Overlay::Curtain(Color color) {
    // An area of the full height is the same either way up, so it needs no flipping.
    OverlayLayer::Item& item = OverlayLayer::Add({0, 0, Width(), Height()}, _scale);
    item.background = color;
    item.takesPointer = true;
}

void Overlay::Text(Rect area, std::string_view text, const TextStyle& style) {
    OverlayLayer::Add(Flipped(area), _scale, text).text.SetStyle(style);
}

float Overlay::TextHeight(std::string_view text, const TextStyle& style, float width) {
    // Kept between calls, so that asking again about the same text can reuse its layout.
    static TextBlock lastMeasured;
    lastMeasured.SetText(text);
    lastMeasured.SetStyle(style);
    return lastMeasured.HeightAt(width);
}

bool Overlay::Button(Rect area, std::string_view caption, float fontSize) {
    // The edge is an item of its own beneath the face. It sticks out by 2 units, which do not
    // count for hovering or clicking.
    Fill(area.Grown(ButtonEdgeWidth), ButtonEdge);
    OverlayLayer::Item& item = OverlayLayer::Add(Flipped(area), _scale, caption);
    const Rect pixels = item.ScreenBounds();
    item.text.SetStyle({.size = fontSize, .align = Align::Center, .bold = true});
    item.background = !Pointers::Hover(pixels)  ? ButtonResting
                      : Pointers::Press(pixels) ? ButtonPressed
                                                : ButtonHovered;
    item.takesPointer = true;
    return Pointers::Click(pixels);
}

Rect Overlay::Flipped(Rect area) const {
    // With a height of 600, an area at y 20 that is 60 high gets its bottom at 520.
    return {area.x, Height() - area.y - area.height, area.width, area.height};
}

}  // namespace mt
