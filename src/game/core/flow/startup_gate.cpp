/*
 * Holds the game still behind a full-screen question. Show registers the gate and freezes time,
 * Update draws it each frame while it is registered, and Dismiss gives back the time scale and the
 * player's control.
 */
#include "game/core/flow/startup_gate.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/overlay.h"
#include "engine/ui/ui.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr float ReferenceHeight = 1080;
constexpr float LeastScale = 0.7f;
constexpr float GreatestScale = 2;

void HoldPlayer(bool held) {
    if (PlayerController* player = GameController::Player()) player->menuOpen = held;
}

}  // namespace

void StartupGate::Show() {
    Showing.Add(*this);
    _timeScaleBefore = Clock::TimeScale();
    Clock::SetTimeScale(0);
    Cursor::Free();
    HoldPlayer(true);
}

void StartupGate::Dismiss() {
    Destroy();
    // A saved scale of 0, from time that already stood still at Show, gives way to 1.
    Clock::SetTimeScale(_timeScaleBefore > 0 ? _timeScaleBefore : 1);
    if (!Settings::IsMobile()) Cursor::Lock();
    HoldPlayer(false);
}

void StartupGate::Update() {
    if (!Showing.Contains(*this)) return;
    // A height of 2160 gives scale 2; 720 gives 0.67, which is raised to 0.7.
    Overlay overlay(Clamp(Ui::ScreenSize().y / ReferenceHeight, LeastScale, GreatestScale));
    Draw(overlay);
}

}  // namespace mt
