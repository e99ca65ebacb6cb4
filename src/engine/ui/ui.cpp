/*
 * Hands each frame's input to the widgets, draws the canvases with the overlay on top, and works
 * out which texts can be read. Drawing goes through the canvases forwards and picking goes
 * backwards, so what is painted last is hit first. `Step` empties the overlay and `Draw` paints
 * it, so a frame's overlay items have to be added between the two. One shared focus decides who
 * gets the keystrokes, and it may change while they are being delivered.
 */
#include "engine/ui/ui.h"

#include <map>

#include "engine/ui/layout.h"
#include "engine/ui/overlay_layer.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets.h"

namespace mt {
namespace {

// Out of 255, so a quad counts as covering from 80 percent opacity.
constexpr uint8_t CoveringAlpha = 204;

Painter ScreenPainter(DrawList& list) {
    return {.list = &list, .clip = {Rect::Between({}, Ui::ScreenSize())}};
}

/// Where a quad of the list may show itself, as a centre that must lie inside.
struct Reach {
    Rect area;
    DrawList::Clip clip;

    bool Holds(Vec2 point) const {
        if (!area.Contains(point) || !clip.rect.Contains(point)) return false;
        return clip.circleRadius <= 0 || Distance(point, clip.circleCenter) <= clip.circleRadius;
    }
};

bool IsText(const Widget* widget) {
    return dynamic_cast<const Label*>(widget) || dynamic_cast<const TextField*>(widget);
}

/// The nearly opaque quads that are not letters, by their place in the list. Pictures count, but not the overlay's
/// text, which is drawn from `overlayQuad` on.
std::vector<std::pair<int, Reach>> Covers(const DrawList& list, const std::vector<WidgetTree::Drawn>& drawn,
                                          int overlayQuad) {
    // Four vertices make a quad, so quad 3 starts at vertex 12.
    std::vector<bool> letters(list.vertices.size() / 4);
    for (const WidgetTree::Drawn& each : drawn) {
        // A field's background is flagged along with its letters, since the range holds all that
        // its `Draw` added.
        if (IsText(each.widget)) std::fill(letters.begin() + each.first, letters.begin() + each.end, true);
    }
    std::vector<std::pair<int, Reach>> covers;
    for (const DrawList::Batch& batch : list.batches) {
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const bool opaque = list.vertices[4 * quad].color.a >= CoveringAlpha;
            // From `overlayQuad` on, a texture marks a quad as text, while plain quads there still
            // count.
            if (opaque && !letters[quad] && (!batch.texture || quad < overlayQuad))
                covers.push_back({quad, {list.QuadArea(quad), batch.clip}});
        }
    }
    return covers;
}

bool IsCovered(const DrawList& list, const WidgetTree::Drawn& text, const std::vector<std::pair<int, Reach>>& covers) {
    for (int quad = text.first; quad < text.end; ++quad) {
        const Vec2 middle = list.QuadArea(quad).Center();
        for (const auto& [index, reach] : covers) {
            // `end` is one past the text's last quad: for quads 10 to 13 it is 14, so quad 14 can
            // cover them and the text's own cannot.
            if (index >= text.end && reach.Holds(middle)) return true;
        }
    }
    return false;
}

/// Whether each text that was drawn lies under something drawn after it.
std::map<const Widget*, bool> FindCoveredTexts() {
    DrawList list;
    std::vector<WidgetTree::Drawn> drawn;
    Ui::DrawCanvases(list, &drawn);
    // Taken between the two drawing steps, the count is the index of the overlay's first quad.
    const int overlayQuad = static_cast<int>(list.vertices.size() / 4);
    OverlayLayer::Draw(ScreenPainter(list));

    const std::vector<std::pair<int, Reach>> covers = Covers(list, drawn, overlayQuad);
    std::map<const Widget*, bool> covered;
    for (const WidgetTree::Drawn& each : drawn) {
        if (IsText(each.widget)) covered[each.widget] = IsCovered(list, each, covers);
    }
    return covered;
}

}  // namespace

void Ui::SetScreenSize(Vec2 size) {
    _screenSize = glm::max(size, 1.0f);
}

void Ui::Step() {
    DeliverKeystrokes();
    Pointers::Step();  // It still sees the last frame's overlay: the one that the player saw.
    OverlayLayer::Clear();
    // Asked last, so that a focus moved by the input above already counts. Without a focus the
    // cast gives null and the answer is false.
    Keyboard::WantsText = dynamic_cast<TextField*>(_focus.Get()) != nullptr;
}

const DrawList& Ui::Draw() {
    static DrawList list;
    list.Clear();
    DrawCanvases(list);
    OverlayLayer::Draw(ScreenPainter(list));
    return list;
}

void Ui::DrawCanvases(DrawList& list, std::vector<WidgetTree::Drawn>* drawn) {
    for (Canvas* canvas : Canvas::All()) {
        // The walk reads the corners and sizes that this leaves behind, so it has to come first.
        Layout::Settle(*canvas);
        WidgetTree::Draw(*canvas, ScreenPainter(list), drawn);
    }
}

Widget* Ui::WidgetAt(Vec2 screenPoint) {
    if (Cursor::IsLocked() || OverlayLayer::Covers(screenPoint)) return nullptr;
    for (auto canvas = Canvas::All().rbegin(); canvas != Canvas::All().rend(); ++canvas) {
        Layout::Settle(**canvas);
        if (Widget* hit = WidgetTree::Pick(**canvas, screenPoint)) return hit;
    }
    return nullptr;
}

bool Ui::IsOverButton(Vec2 screenPoint) {
    const Widget* hit = WidgetAt(screenPoint);
    return hit && hit->Owner().GetInParents<Button>();
}

std::vector<Ui::ShownText> Ui::ShownTexts() {
    const std::map<const Widget*, bool> covered = FindCoveredTexts();
    std::vector<ShownText> texts;
    for (Canvas* canvas : Canvas::All()) {
        for (Widget* widget : canvas->Owner().GetAllInChildren<Widget>()) {
            if (!widget->IsActive()) continue;
            const auto* label = dynamic_cast<Label*>(widget);
            const auto* field = dynamic_cast<TextField*>(widget);
            if (!label && !field) continue;
            const auto drawn = covered.find(widget);
            texts.push_back({label ? label->PlainText() : field->ShownText(), widget->ScreenBounds(), widget,
                             drawn != covered.end() && drawn->second});
        }
    }
    for (const OverlayLayer::Item& item : OverlayLayer::Items())
        texts.push_back({item.text.PlainText(), item.ScreenBounds()});
    std::erase_if(texts, [](const ShownText& shown) { return shown.text.empty(); });
    return texts;
}

void Ui::SetFocus(Widget* widget) {
    if (_focus == widget) return;
    // The focus moves before anyone is told, so the old widget already finds `HasFocus` false. Its
    // callback may move the focus again; the check below then keeps `widget` from being told of a
    // focus it no longer has.
    const Ref<Widget> previous = std::exchange(_focus, widget);
    if (previous) previous->OnFocusChanged(false);
    if (widget && widget->HasFocus()) widget->OnFocusChanged(true);
}

void Ui::DeliverKeystrokes() {
    for (const Keystroke& stroke : Keyboard::Strokes()) {
        // Asked again for each stroke, because handling one can drop the focus: if Enter ends the
        // editing, a W typed after it in the same frame is not consumed here.
        if (!_focus) return;
        Keyboard::Consume(stroke.key);
        _focus->OnKeystroke(stroke);
    }
}

}  // namespace mt
