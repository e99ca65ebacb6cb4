#include "game/interface/hud/power_bar.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "game/characters/powers/powers.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/minimap.h"

namespace mt {
namespace {

constexpr Color ActiveColor{0.9f, 0.35f, 0.05f, 0.9f};
constexpr Color ReadyColor{0.35f, 0.06f, 0.04f, 0.85f};
constexpr Color WaitingColor{0.08f, 0.06f, 0.06f, 0.6f};
constexpr Color HintColor{0.5f, 0.9f, 1};
/// The hint keeps to the gap between the status bars and the objective, under the wanted lines and over the online
/// one. In shares of the screen's width.
constexpr float HintLeft = 0.28f, HintRight = 0.58f;
constexpr float ShortestShownCooldown = 0.05f;

constexpr float RowWidth = 880, RowHeight = 54, CellHeight = 50, Spacing = 6, RightMargin = 24;
constexpr float CellWidth = 112, CellWidthOnPhone = 88;
constexpr float CaptionSize = 13;
/// On a phone, just above the touch buttons, so that a wide screen's shorter canvas still has room for the menu
/// buttons and the objective above it.
constexpr float RowHeightOnPhone = 375, RowHeightOnDesktop = 40;

std::string ActionOf(const PowerDef& power) {
    return fmt::format("moc_{}", power.id);
}

bool IsRunning(const PowerDef& power, const Powers& powers) {
    return (power.id == "brzina" && powers.speedActive) || (power.id == "um" && powers.focusActive) ||
           (power.id == "nevidljivost" && powers.invisActive) || (power.id == "lampa" && powers.lampOn);
}

std::string Title(const PowerDef& power) {
    if (Settings::IsMobile()) return std::string(power.name);
    return fmt::format("[{}] {}", Text::Replace(KeyName(Settings::Binding(ActionOf(power))), "Digit", ""), power.name);
}

std::string Status(const PowerDef& power, const Powers& powers) {
    if (power.id == "lampa") {
        return fmt::format("{}% {}", Text::Fixed(powers.lampBattery, 0), powers.lampOn ? "UPALJ." : "");
    }
    const float cooldown = powers.Cooldown(power.id);
    return cooldown > ShortestShownCooldown ? Text::Fixed(cooldown, 1) + "s" : Text::Fixed(power.cost, 0) + "⚡";
}

std::string Hint(const Powers& powers) {
    if (powers.focusActive) return "UM: " + powers.tacticalHint;
    return powers.invisActive ? "NEVIDLJIV — stražari te ne vide" : "";
}

}  // namespace

void PowerBar::OnAdded() {
    Widget::OnAdded();
    Stretch();
    _row = Add("celije").SetStack({.flow = Flow::Right, .spacing = Spacing, .align = Align::LowerRight});
    for (const PowerDef& power : Powers::Defs) AddCell(*_row, power);
    Fit();

    _hint = UiKit::Label(*this, "", 16, HintColor, Align::UpperCenter);
    _hint->Anchor({HintLeft, 1}, {HintRight, 1}, {0, -124}, {0, -68});
}

void PowerBar::AddCell(Widget& row, const PowerDef& power) {
    const std::string action = ActionOf(power);
    const auto press = [action] { Controls::PressFromTouch(action); };
    Image& background =
        Settings::IsMobile() ? row.Add<Button>(action, WaitingColor, press) : row.Add<Image>(action, WaitingColor);
    Label& caption = UiKit::Label(background, "", CaptionSize, UiKit::TextC, Align::Center);
    caption.Stretch();
    _cells.push_back({power, background, caption});
}

void PowerBar::Fit() {
    bool retitled = false;
    for (Cell& cell : _cells) {
        std::string title = Title(cell.power);
        retitled |= title != cell.title;
        cell.title = std::move(title);
    }
    // The minimap shares a desktop's bottom edge; a phone has it at the top.
    const float room =
        Settings::IsMobile() ? RowWidth : std::min(RowWidth, Size().x - RightMargin - Minimap::DesktopReach);
    if (!retitled && room == _room) return;
    _room = room;

    const float count = static_cast<float>(_cells.size());
    const float wanted = Settings::IsMobile() ? CellWidthOnPhone : CellWidth;
    const float width = std::max(0.0f, std::min(wanted, (room - Spacing * (count - 1)) / count));
    // One size for every caption, at which each title keeps to its line; the status lines below are shorter.
    float size = CaptionSize;
    for (const Cell& cell : _cells) size = std::min(size, UiKit::FittingSize(cell.title, CaptionSize, width));
    _row->Pin(Align::LowerRight, {-RightMargin, Settings::IsMobile() ? RowHeightOnPhone : RowHeightOnDesktop},
              {room, RowHeight});
    for (const Cell& cell : _cells) {
        cell.background->Prefer({width, CellHeight});
        TextStyle style = cell.caption->Style();
        style.size = size;
        cell.caption->SetStyle(style);
        if (retitled) cell.caption->SetText(cell.title);  // Until the powers give their states.
    }
}

void PowerBar::Update() {
    Fit();
    if (!Powers::I) return;
    for (const Cell& cell : _cells) Refresh(cell, *Powers::I);
    _hint->SetText(Hint(*Powers::I));
}

void PowerBar::Refresh(const Cell& cell, const Powers& powers) {
    const bool running = IsRunning(cell.power, powers);
    const bool ready = powers.Ready(cell.power.id);
    cell.background->color = running ? ActiveColor : ready ? ReadyColor : WaitingColor;
    cell.caption->SetColor(running || ready ? UiKit::TextC : UiKit::Muted);
    cell.caption->SetText(cell.title + "\n" + Status(cell.power, powers));
}

}  // namespace mt
