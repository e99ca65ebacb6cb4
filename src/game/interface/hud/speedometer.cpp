/*
 * Asks GameController for the player in each update and shows speed, reverse mark and key hints
 * while that player has a vehicle. The text is composed anew each time, with size tags that rely
 * on the label being rich.
 */
#include "game/interface/hud/speedometer.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

// A little slack below zero: rolling back at -0.3 shows no "R", while -0.6 does.
constexpr float ReversingBelow = -0.5f;

std::string Reading(const Drivable& vehicle) {
    return fmt::format("{}<size=18> km/h</size>\n<size=15>{}{}</size>", Text::Fixed(vehicle.Kmh(), 0),
                       vehicle.Speed() < ReversingBelow ? "R · " : "",
                       Settings::IsMobile() ? "dugme E = izlaz" : "[E] izađi · [SPACE] ručna");
}

}  // namespace

void Speedometer::OnAdded() {
    Widget::OnAdded();
    // On a touch screen the right edge belongs to the buttons.
    Pin(Align::LowerRight, Settings::IsMobile() ? Vec2{-520, 24} : Vec2{-30, 100}, {360, 90});
    _reading = UiKit::Label(*this, "", 34, Colors::White, Align::LowerRight)
                   .SetRich()
                   .SetBold()
                   .SetOutline({0, 0, 0, 0.9f}, 2);
    _reading->Stretch();
}

void Speedometer::Update() {
    const PlayerController* player = GameController::Player();
    const bool driving = player && player->driving;
    // Hides the label and not this widget, whose own Update has to bring the reading back.
    _reading->Show(driving);
    if (driving) _reading->SetText(Reading(*player->driving));
}

}  // namespace mt
