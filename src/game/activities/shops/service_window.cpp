/*
 * Fills the HUD's overlay window with lines, buttons and price rows. `Open` gets the content
 * widget from the current HUD, and the drawing methods append to it through `UiKit`, so the order
 * of calls is the order on the screen. `Row`, `PriceRow` and `FooterAction` set a second pen on
 * another widget, which lets `Action` make the buttons in all these places.
 */
#include "game/activities/shops/service_window.h"

#include "engine/base/text.h"
#include "engine/ui/scroll_view.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"

namespace mt {

std::optional<ServiceWindow> ServiceWindow::Open(std::string_view name, Vec2 size, std::string_view title,
                                                 bool scroll) {
    Hud* hud = GameController::CurrentHud();
    if (!hud) return std::nullopt;
    static Ref<Widget> lastList;
    // Must be read before `OpenWindow` changes the overlay. The offset carries over only if the
    // window on show has the same name; a different window starts at the top.
    const Vec2 scrolled = lastList && hud->OverlayName() == name ? lastList->Offset() : Vec2{};
    Widget& content = hud->OpenWindow(name, size, Text::Upper(title), scroll);
    // The list is still empty, so its view would refuse to scroll; it limits the offset itself once it is filled.
    lastList = scroll ? &content.MoveTo(scrolled) : nullptr;
    return ServiceWindow(content);
}

void ServiceWindow::Close() {
    if (Hud* hud = GameController::CurrentHud()) hud->Close();
}

std::string ServiceWindow::Priced(std::string_view what, int price) {
    return fmt::format("{} — {} KM", what, price);
}

void ServiceWindow::Balance(std::string_view detail, std::string_view caption) const {
    const std::string_view dot = detail.empty() ? "" : "   ·   ";
    Line(fmt::format("{}: {} KM{}{}", caption, GameState::Money, dot, detail), 19, UiKit::Money);
}

Label& ServiceWindow::Line(std::string_view text, float size, Color color) const {
    return UiKit::Label(*_content, text, size, color);
}

void ServiceWindow::Note(std::string_view text, float size) const {
    Line(text, size, UiKit::Muted);
}

void ServiceWindow::LicenceLine(std::string_view held, float size) const {
    const bool licensed = Autoskola::Licensed();
    Line(fmt::format("Vozačka dozvola B: {}", licensed ? held : "nemaš (autoškola u gradu)"), size,
         licensed ? UiKit::Money : Caution);
}

void ServiceWindow::Action(std::string_view caption, Callback onClick, ButtonSize size) const {
    UiKit::Btn(*_content, caption, std::move(onClick), size.width, size.height, size.font);
}

void ServiceWindow::PriceRow(std::string_view name, int price, Callback onBuy, std::string_view verb,
                             float buttonWidth) const {
    constexpr float LabelWidth = 330;
    // This pen stands on the row, so its `Action` puts the button beside the label and not below
    // it in the column.
    const ServiceWindow row(UiKit::Row(*_content, fmt::format("{}  —  {} KM", name, price), LabelWidth));
    row.Action(verb, std::move(onBuy), {buttonWidth, 36, 16});
}

void ServiceWindow::FooterAction(std::string_view caption, Callback onClick) const {
    // A scrolling list lies in its view, which lies in the window's column.
    Widget* view = _content->Parent();
    // A window opened without scrolling has no `ScrollView` around its content; the button then
    // simply follows the last piece.
    const bool scrolls = view && view->Owner().Get<ScrollView>() && view->Parent();
    const ServiceWindow column(scrolls ? *view->Parent() : *_content);
    column.Action(caption, std::move(onClick), Footer);
}

void ServiceWindow::CloseButton(std::string_view caption) const {
    // `Close` is static and looks up the HUD when it is clicked, so the button does not depend on
    // this short-lived pen.
    FooterAction(caption, Close);
}

ServiceWindow ServiceWindow::Row() const {
    return ServiceWindow(UiKit::HBox(*_content));
}

}  // namespace mt
