#include "engine/ui/ui.h"

#include "engine/ui/layout.h"
#include "engine/ui/overlay_layer.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets.h"

namespace mt {

void Ui::SetScreenSize(Vec2 size) {
    _screenSize = glm::max(size, 1.0f);
}

void Ui::Step() {
    DeliverKeystrokes();
    Pointers::Step();  // It still sees the last frame's overlay: the one that the player saw.
    OverlayLayer::Clear();
    Keyboard::WantsText = dynamic_cast<TextField*>(_focus.Get()) != nullptr;
}

const DrawList& Ui::Draw() {
    static DrawList list;
    list.Clear();
    const Painter painter{.list = &list, .clip = {Rect::Between({}, _screenSize)}};
    for (Canvas* canvas : Canvas::All()) {
        Layout::Settle(*canvas);
        WidgetTree::Draw(*canvas, painter);
    }
    OverlayLayer::Draw(painter);
    return list;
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
    std::vector<ShownText> texts;
    for (Canvas* canvas : Canvas::All()) {
        for (Widget* widget : canvas->Owner().GetAllInChildren<Widget>()) {
            if (!widget->IsActive()) continue;
            const auto* label = dynamic_cast<Label*>(widget);
            const auto* field = dynamic_cast<TextField*>(widget);
            if (label || field)
                texts.push_back({label ? label->PlainText() : field->ShownText(), widget->ScreenBounds(), widget});
        }
    }
    for (const OverlayLayer::Item& item : OverlayLayer::Items())
        texts.push_back({item.text.PlainText(), item.ScreenBounds()});
    std::erase_if(texts, [](const ShownText& shown) { return shown.text.empty(); });
    return texts;
}

void Ui::SetFocus(Widget* widget) {
    if (_focus == widget) return;
    const Ref<Widget> previous = std::exchange(_focus, widget);
    if (previous) previous->OnFocusChanged(false);
    if (widget && widget->HasFocus()) widget->OnFocusChanged(true);
}

void Ui::DeliverKeystrokes() {
    for (const Keystroke& stroke : Keyboard::Strokes()) {
        if (!_focus) return;
        Keyboard::Consume(stroke.key);
        _focus->OnKeystroke(stroke);
    }
}

}  // namespace mt
