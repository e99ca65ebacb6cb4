/*
 * Fills the hero's panel from two kinds of source. Health and the level line are written when
 * GameState::StatsChanged fires, while energy and stamina are read in every update. OnAdded has to
 * create the bars and the level label before either path may run, since both write straight
 * through the stored references.
 */
#include "game/interface/hud/status_panel.h"

#include <fmt/format.h>

#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

constexpr Color StaminaColor{0.85f, 0.75f, 0.3f};
constexpr Color EnergyColor{1, 0.45f, 0.1f};
constexpr Color TrackColor{0, 0, 0, 0.6f};
/// The stamina bar draws less attention while it is full.
constexpr Color RestingTrackColor{0, 0, 0, 0.2f};
// Stamina from 99% up counts as full, so a tiny shortfall does not darken the track.
constexpr float FullFill = 0.99f;
constexpr Vec2 BarInset{2, 2};
/// Room for the level line on one line, skill points and all.
constexpr Vec2 PanelSize{520, 100};

std::string LevelLine() {
    // The color tag needs the rich label that OnAdded makes for this line.
    std::string line = fmt::format("Nivo {} · {}/{} XP  ·  <color=#7CFC9A>{} KM</color>", GameState::Level,
                                   GameState::Xp, GameState::XpForNext(), GameState::Money);
    if (GameState::SkillPoints > 0) line += fmt::format("  · {} bod vještine (TAB)", GameState::SkillPoints);
    return line;
}

}  // namespace

void StatusPanel::OnAdded() {
    Widget::OnAdded();
    SetStack({.spacing = 5}).Pin(Align::UpperLeft, {24, -18}, PanelSize).SetGrow(Grow::ToPreferred);
    UiKit::Label(*this, "ORVAN „ZIRKO“ DOLMAVIĆ", 15, UiKit::Muted);
    _health = AddBar({280, 14}, UiKit::Red);
    _stamina = AddBar({220, 8}, StaminaColor);
    _energy = AddBar({240, 8}, EnergyColor);
    _level = UiKit::Label(*this, "", 15, UiKit::Muted).SetRich();

    Listen(GameState::StatsChanged, [this] { RefreshStats(); });
    // The event tells only of later changes, so the first values are written by hand.
    RefreshStats();
}

Image& StatusPanel::AddBar(Vec2 size, Color color) {
    auto& track = Add<Image>("traka", TrackColor);
    // A minimum width of 0 lets a bar narrow with the panel, while its height is kept.
    track.Prefer(size).SetMinimum({0, size.y});
    auto& fill = track.Add<Image>("punjenje", color);
    // The track shows as a rim of 2 around the fill: a track of 280 by 14 leaves 276 by 10.
    fill.Stretch(BarInset, -BarInset);
    return fill;
}

void StatusPanel::RefreshStats() {
    _health->fill = GameState::Health / GameState::MaxHealth();
    _level->SetText(LevelLine());
}

void StatusPanel::Update() {
    // While there are no powers, or no player below, the bars concerned keep their last fill.
    if (Powers::I) _energy->fill = Powers::I->energy / Powers::I->maxEnergy;
    const PlayerController* player = GameController::Player();
    if (!player) return;
    _stamina->fill = player->stamina / GameState::MaxStamina();
    _stamina->Parent()->Owner().Get<Image>()->color = _stamina->fill < FullFill ? TrackColor : RestingTrackColor;
}

}  // namespace mt
