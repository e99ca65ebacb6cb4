#include "game/interface/coach/coach_panel.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/ui/overlay.h"
#include "engine/ui/ui.h"
#include "game/core/settings/settings.h"
#include "game/interface/coach/mozak.h"

namespace mt {
namespace {

constexpr float ReferenceHeight = 1080;
constexpr float SmallestScale = 0.6f;
constexpr float LargestScale = 2;

constexpr Color Background{0.04f, 0.09f, 0.12f, 0.86f};
constexpr TextStyle TitleStyle{.size = 22, .color = {0.4f, 0.95f, 1}, .bold = true};
constexpr TextStyle BodyStyle{.size = 18, .rich = true};

constexpr float Margin = 18;
constexpr float Inset = 12;
constexpr float Width = 600;
constexpr float TextWidth = Width - 2 * Inset;
constexpr float TitleTop = 6;
constexpr float BodyTop = 42;

// On the desktop the panel stands at the right, between the objective and the speedometer, which in the HUD's units
// reach this far from the top and the bottom; the minimap and the messages keep the left. On a phone the right belongs
// to the touch buttons, and the minimap is at the top left, so the panel stands at the bottom left.
constexpr Vec2 HudReference{1280, 720};
constexpr float HudSmallestScale = 0.5f;
constexpr float ObjectiveReach = 170;
constexpr float SpeedometerReach = 200;
/// On a phone the minimap, the messages beside it and the power cells reach this far from the top.
constexpr float PhoneTopReach = 360;

/// The band of the screen's height, in pixels from its bottom, that the panel may fill.
std::pair<float, float> Room() {
    const Vec2 screen = Ui::ScreenSize();
    const float hudPixels = std::max(HudSmallestScale, Settings::UiScale) *
                            std::sqrt(screen.x * screen.y / (HudReference.x * HudReference.y));
    if (Settings::IsMobile()) return {0, screen.y - PhoneTopReach * hudPixels};
    return {SpeedometerReach * hudPixels, screen.y - ObjectiveReach * hudPixels};
}

std::string KeyList() {
    return fmt::format(
        "<color=#BDC7CF>Tipke: W A S D hodanje · Shift trčanje · Space skok · {} interakcija · M mapa · J misije · "
        "Tab torba · {} MOZAK uklj/isklj</color>",
        Mozak::KeyName(), KeyName(Settings::Binding("mozak")));
}

std::string Body(const Advice& advice, bool listKeys) {
    std::vector<std::string> sections{"<b><color=#7FE9FF>ŠTA JE OVO?</color></b>\n" + advice.near.what,
                                      "<b><color=#FFD24A>KAKO:</color></b>\n" + advice.near.how,
                                      "<b><color=#8CFFA0>MOJ CILJ:</color></b>\n" + advice.goal};
    if (!advice.plan.empty()) {
        sections.push_back("<b><color=#8CFFA0>PLAN KORAK PO KORAK:</color></b>\n" + Text::Trim(advice.plan));
    }
    if (!advice.tip.empty()) sections.push_back("<b><color=#FF8A6A>SAVJET:</color></b> " + advice.tip);
    if (listKeys) sections.push_back(KeyList());
    return Text::Join(sections, "\n\n");
}

}  // namespace

void DrawCoachPanel(const Advice& advice, bool listKeys) {
    const std::string body = Body(advice, listKeys);
    const float bodyHeight = Overlay::TextHeight(body, BodyStyle, TextWidth);
    const float height = BodyTop + bodyHeight + Margin;

    const float screenHeight = Ui::ScreenSize().y;
    const auto [low, high] = Room();
    const float wantedScale = Clamp(screenHeight / ReferenceHeight * Settings::UiScale, SmallestScale, LargestScale);
    const float fittingScale = (high - low) / (height + 2 * Margin);  // A long plan must not leave its room.
    const float scale = std::min(wantedScale, fittingScale);
    Overlay overlay(scale);

    const float left = Settings::IsMobile() ? Margin : overlay.Width() - Width - Margin;
    const float top = (screenHeight - low) / scale - height - Margin;
    overlay.Fill({left, top, Width, height}, Background);
    overlay.Text({left + Inset, top + TitleTop, TextWidth, BodyTop - TitleTop}, "MOZAK  ·  vodič", TitleStyle);
    overlay.Text({left + Inset, top + BodyTop, TextWidth, bodyHeight}, body, BodyStyle);
}

}  // namespace mt
