/*
 * Runs a conversation in the HUD's overlay: the nodes and the end callback are kept in the `Hud`,
 * and each choice runs its action and then draws the next node, until an id finds none and the
 * callback runs.
 */
#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "game/core/settings/settings.h"
#include "game/interface/hud/hud.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

/// At the bottom of the screen, growing upward for a long speech.
Widget& AddFrame(Widget& overlay) {
    return overlay.Add<Image>("okvir", UiKit::Bg)
        .SetStack({.spacing = 8, .padding = 18, .stretch = true})
        .Pin(Align::LowerCenter, {0, 30}, {920, 300})
        .SetGrow(Grow::ToPreferred)
        .ShrinkToFit(30);
}

}  // namespace

void Hud::StartDialog(std::string_view speaker, Dialog nodes, std::string_view start, std::function<void()> onEnd) {
    _dialog = std::move(nodes);
    _dialogEnd = std::move(onEnd);
    OpenOverlay("dialog", "dijalog");
    Cursor::Free();
    SetPrompt("");
    ShowNode(speaker, start);
}

void Hud::ShowNode(std::string_view speaker, std::string_view id) {
    // An option's action may have closed the overlay before the next node is asked for; then there
    // is nothing to draw on, and the conversation stops without reaching `EndDialog`.
    if (!_overlay) return;
    const auto found = _dialog.find(id);
    if (id.empty() || found == _dialog.end()) return EndDialog();
    const DialogNode& node = found->second;

    _overlay->Clear();
    Widget& frame = AddFrame(*_overlay);
    UiKit::Label(frame, Text::Upper(speaker), 17, UiKit::Red);
    UiKit::Label(frame, node.text, 21);
    int number = 0;
    for (const DialogOption& option : node.options) {
        // The option is copied, because its action may start another dialogue.
        const auto choose = [this, option, speaker = std::string(speaker)] {
            if (option.action) option.action();
            ShowNode(speaker, option.next);
        };
        UiKit::Btn(frame, fmt::format("{}. {}", ++number, option.text), choose, 860, 42);
    }
}

void Hud::EndDialog() {
    Close(false);
    if (!Settings::IsMobile()) Cursor::Lock();
    // Emptied before the call, and called after the overlay is closed, so that a callback which
    // starts another dialogue keeps that one's overlay and end callback.
    if (const auto onEnd = std::exchange(_dialogEnd, {})) onEnd();
}

}  // namespace mt
