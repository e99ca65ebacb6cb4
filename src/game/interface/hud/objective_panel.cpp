/*
 * Shows the current objective and renews it by two routes: at once when GameState::QuestsChanged
 * fires, and otherwise from an endless routine that polls. Both end in Refresh, which replaces the
 * whole text.
 */
#include "game/interface/hud/objective_panel.h"

#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

constexpr float RefreshSeconds = 0.4f;
/// A phone's menu buttons stand below the objective, so there it takes fewer, longer lines.
constexpr float Width = 500, WidthOnPhone = 640;

}  // namespace

void ObjectivePanel::OnAdded() {
    Widget::OnAdded();
    SetStack({.spacing = 2, .align = Align::UpperRight});
    Pin(Align::UpperRight, {-24, -18}, {Settings::IsMobile() ? WidthOnPhone : Width, 120}).SetGrow(Grow::ToPreferred);
    UiKit::Label(*this, "TRENUTNI CILJ", 14, UiKit::Red, Align::UpperRight);
    _objective = UiKit::Label(*this, "", 19, UiKit::TextC, Align::UpperRight).SetRich();

    // Both routes write through _objective, so they are set up only after the label exists.
    Listen(GameState::QuestsChanged, [this] { Refresh(); });
    Run(KeepFresh());
}

void ObjectivePanel::Refresh() {
    _objective->SetText(GameState::ObjectiveHud());
}

Routine ObjectivePanel::KeepFresh() {
    for (;;) {
        // Refreshing before the wait spares the first text a delay of 0.4 seconds.
        Refresh();
        co_await RealSeconds(RefreshSeconds);
    }
}

}  // namespace mt
