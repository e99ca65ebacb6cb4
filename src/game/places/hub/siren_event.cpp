/*
 * Runs the siren as a timer with two states: Wait counts down the silence and starts a sounding of
 * 25 seconds, and Sound counts that down and alerts enemies while the player is in the open.
 * _secondsLeft tells the states apart, and Update copies the result into Active at its end.
 */
#include "game/places/hub/siren_event.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float ShortestSilence = 300, LongestSilence = 420;
constexpr float SoundingSeconds = 25;
constexpr float WailDelays[] = {0, 1.4f, 2.8f};
constexpr float AboveTheHead = 2.1f;
constexpr float HighestRoof = 25;
constexpr float AlertInterval = 3;
constexpr float AlertRange = 60;

void AlertEnemiesAround(Vec3 player) {
    for (Enemy& enemy : Enemy::All) {
        if (!enemy.police && Distance(enemy.Position(), player) < AlertRange) enemy.Alert(player);
    }
}

void Wail() {
    Audio::Play("uzbuna", 1, 0.55f);
}

}  // namespace

bool SirenEvent::IsSheltered(Vec3 feet) {
    // The ray starts 2.1 m above the feet and runs 25 m further, so whatever it hits up to 27.1 m
    // counts as a roof.
    return Physics::RayCast(Above(feet, AboveTheHead), Axis::Up, HighestRoof).has_value();
}

void SirenEvent::Update() {
    if (!GameController::Player()) return;
    if (GameState::Flag("signal_ugasen")) {
        _secondsLeft = 0;
    } else if (_secondsLeft > 0) {
        Sound();
    } else {
        Wait();
    }
    Active = _secondsLeft > 0;
}

void SirenEvent::Wait() {
    _untilNext -= Clock::Delta();
    // The countdown goes on below zero while the story conditions are unmet, so the siren can
    // start on the very frame they are met.
    if (_untilNext > 0 || GameState::Chapter < 1 || GameState::GetQuest("glavna_1") != QuestState::Zavrsena) return;
    _untilNext = Random::Range(ShortestSilence, LongestSilence);
    _secondsLeft = SoundingSeconds;
    GameState::Say("SIRENA! Svi neprijatelji u blizini te traže — sakrij se pod krov!");
    for (const float delay : WailDelays) After(delay, Wail);
}

void SirenEvent::Sound() {
    _secondsLeft -= Clock::Delta();
    const Vec3 player = GameController::Player()->Position();
    // Passes on one frame in every 3 seconds: at 0.02 s a frame, 24.01 wraps to 0.01 and passes,
    // while 23.99 wraps to 2.99 and does not.
    if (Wrap(_secondsLeft, AlertInterval) < Clock::Delta() && !IsSheltered(player)) AlertEnemiesAround(player);
    if (_secondsLeft <= 0) GameState::Say("Sirena je utihnula.");
}

}  // namespace mt
