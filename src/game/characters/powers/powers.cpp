/*
 * Runs the player's powers: keys, payment, timers, and the start and end of each effect. A key
 * press goes through `Casts` to a power, which calls `Spend` and then sets its active flag and its
 * timer. `RunTimers` counts these down and ends what has run out. `Update` runs timers first, then
 * the lamp, then the keys, so a power whose cooldown ends in this frame can be cast in it.
 * `LateUpdate` settles whether the next frame's jump press may be an air jump.
 */
#include "game/characters/powers/powers.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/ribbon.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/fire.h"
#include "game/core/audio.h"
#include "game/core/settings/controls.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float Regen = 9;

constexpr float SpeedSeconds = 6;
constexpr float TrailHeight = 0.9f;
// From height = v² / 2g: 6.29² / (2 * 1.1) gives a gravity of 18 m/s², on which the 1.1 m depends.
constexpr float AirJumpSpeed = 6.2928534f;  ///< Lifts him 1.1 m.
constexpr float FocusSeconds = 3.5f;
constexpr float FocusTimeScale = 0.25f;
constexpr float InvisDuration = 8;

constexpr float LampDrain = 0.55f;
constexpr float LampRecharge = 1.5f;
constexpr float LeastBatteryToLight = 5;

constexpr float ShieldCost = 15;
constexpr float ShieldSeconds = 8;
constexpr float ShieldRadius = 2.6f;
constexpr float ShieldDamage = 12;

/// In the order of `Powers::Defs`.
constexpr std::array Casts{&Powers::Hack,     &Powers::Speed,        &Powers::Focus,     &Powers::CastFireball,
                           &Powers::FireRing, &Powers::Invisibility, &Powers::ToggleLamp};
// Checks the count alone. Two entries in the wrong order would still build, and a key would then
// cast another power.
static_assert(Casts.size() == Powers::Defs.size());

// `id` must be one of those in `Defs`, as the search result is dereferenced unchecked.
const PowerDef& DefOf(std::string_view id) {
    return *std::ranges::find(Powers::Defs, id, &PowerDef::id);
}

/// True when this takes the timer to its end.
bool RunsOut(float& secondsLeft, float dt) {
    return (secondsLeft -= dt) <= 0;
}

void SetWorldSpeed(float scale) {
    // A window that has paused the game sets the time going again when it closes.
    if (Clock::TimeScale() > 0) Clock::SetTimeScale(scale);
    // The fixed step shrinks along with the time scale, so slow motion gets as many steps in a
    // real second as normal speed does.
    Clock::SetFixedStep(Clock::DefaultFixedStep * scale);
}

}  // namespace

float Powers::PlayerTimeFactor() {
    // At a time scale of 0.25 the factor is 4. The floor of 0.05 caps it at 20 and avoids dividing
    // by zero while the game is paused.
    return I && I->focusActive ? 1 / std::max(Clock::TimeScale(), 0.05f) : 1;
}

float Powers::Cost(std::string_view id) {
    return DefOf(id).cost;
}

float Powers::Cooldown(std::string_view id) const {
    const auto found = cooldown.find(id);
    // A power not cast yet has no entry and counts as ready. Entries run on below zero, hence the
    // clamp.
    return found == cooldown.end() ? 0 : std::max(found->second, 0.0f);
}

bool Powers::Ready(std::string_view id) const {
    return Cooldown(id) <= 0 && energy >= Cost(id) && !p->dead;
}

void Powers::Speed() {
    if (speedActive || !Spend("brzina")) return;
    speedActive = true;
    _speedT = SpeedSeconds;
    // Made on the first use and kept; later uses just switch `emitting` on again. `RunTimers`
    // relies on the trail existing whenever `speedActive` is set.
    if (!_trail) {
        Node& waist = Owner().AddChild("trag", {0, TrailHeight, 0});
        _trail = waist.Add<TrailRenderer>(RibbonStyle{.material = FlameMaterial(),
                                                      .width = 0.6f,
                                                      .startColor = {1, 0.2f, 0.1f, 0.6f},
                                                      .endColor = {1, 0.1f, 0.05f, 0}},
                                          0.25f);
    }
    _trail->emitting = true;
    Audio::Play("zamah", 1, 0.6f);
    GameState::Say("BRZINA: refleksi i brzina na maksimumu (6 s, dupli skok).");
}

void Powers::Focus() {
    if (focusActive || !Spend("um")) return;
    focusActive = true;
    _focusT = FocusSeconds;
    SetWorldSpeed(FocusTimeScale);
    if (p->Anim->animator) p->Anim->animator->usesRealTime = true;
    // Asked for after paying, so the advice reckons with what is left: from 60 energy, 20 remain.
    tacticalHint = Analyze();
    GameState::Say("UM: " + tacticalHint);
    Audio::Play("misija", 0.5f, 0.6f);
    _markers.Update();
}

void Powers::EndFocus() {
    focusActive = false;
    SetWorldSpeed(1);
    if (p->Anim->animator) p->Anim->animator->usesRealTime = false;
    _markers.Clear();
    tacticalHint.clear();
}

void Powers::Invisibility() {
    // Comes before `Spend`, which would refuse while the cooldown from the cast still runs.
    if (invisActive) return EndInvisible("Nevidljivost isključena.");
    if (!Spend("nevidljivost")) return;
    invisActive = true;
    _invisT = InvisDuration;
    for (Enemy& enemy : Enemy::All) enemy.LoseTarget();
    _ghost.PutOn(*p->Anim->model);
    GameState::Say("NEVIDLJIVOST: stražari te ne vide 8 s. Napad će te otkriti.");
    Audio::Play3D("uzbuna", Position(), 0.25f, 0.6f);
}

void Powers::EndInvisible(const std::string& message) {
    // Attacks call this whether or not he is invisible; the exchange lets the message and the
    // restoring happen once per cast.
    if (!std::exchange(invisActive, false)) return;
    _ghost.TakeOff();
    if (!message.empty()) GameState::Say(message);
}

void Powers::ToggleLamp() {
    // The minimum applies to lighting alone: a lamp already lit burns on down to zero, and can be
    // put out at any charge.
    if (!lampOn && lampBattery < LeastBatteryToLight)
        return GameState::Say("Baterija lampe je prazna — sačekaj da se napuni.");
    if (!Spend("lampa")) return;
    lampOn = !lampOn;
    _lamp.Show(*p, lampOn, lampBattery);
    Audio::Play3D("klik", Above(Position(), 1), 0.5f);
    GameState::Say(lampOn ? "Lampa upaljena. (Stražari te lakše uoče.)" : "Lampa ugašena.");
}

bool Powers::TryShield() {
    // The shield keeps its own timer, outside `cooldown` and `Spend`, and refuses without a
    // message.
    if (_shieldCd > 0 || energy < ShieldCost || p->dead) return false;
    _shieldCd = ShieldSeconds;
    energy -= ShieldCost;
    Explode(Above(Position(), ChestHeight), ShieldRadius, ShieldDamage, false);
    GameState::Say("VATRENI ŠTIT: napad je odbijen!");
    return true;
}

void Powers::OnDestroy() {
    // The time scale belongs to the whole game and would stay slow after this component is gone.
    if (focusActive) SetWorldSpeed(1);
}

void Powers::Update() {
    RunTimers();
    UpdateLamp();
    if (!p->Locked()) ReadKeys();
    if (focusActive) _markers.Update();
}

void Powers::LateUpdate() {
    // Only a press made after a frame that ended in the air is an air jump; the one that left the ground is not.
    if (p->cc->IsGrounded()) _airJumpUsed = false;
    _mayAirJump = !p->cc->IsGrounded() && !_airJumpUsed;
}

bool Powers::Spend(std::string_view id) {
    // Lack of energy is announced, while a running cooldown or death refuses silently. Nothing is
    // deducted unless all three conditions hold.
    if (energy < Cost(id)) GameState::Say("Nema dovoljno energije.");
    if (!Ready(id)) return false;
    energy -= Cost(id);
    cooldown[std::string(id)] = DefOf(id).cooldown;
    return true;
}

void Powers::RunTimers() {
    const float dt = Clock::Delta();
    for (auto& [id, seconds] : cooldown) seconds -= Clock::RealDelta();
    energy = std::min(maxEnergy, energy + Regen * dt);
    _shieldCd -= dt;
    if (speedActive && RunsOut(_speedT, dt)) speedActive = _trail->emitting = false;
    // Real seconds: at quarter speed, 3.5 of them are under one second of game time.
    if (focusActive && RunsOut(_focusT, Clock::RealDelta())) EndFocus();
    if (invisActive && RunsOut(_invisT, dt)) EndInvisible("Nevidljivost je istekla.");
}

void Powers::ReadKeys() {
    for (size_t i = 0; i < Defs.size(); ++i) {
        if (Controls::Pressed(fmt::format("moc_{}", Defs[i].id))) (this->*Casts[i])();
    }
    if (speedActive && _mayAirJump && Controls::Pressed("skok")) {
        _airJumpUsed = true;
        // Set, not added, so a fall already under way takes nothing from the jump.
        p->velocity.y = AirJumpSpeed;
    }
}

void Powers::UpdateLamp() {
    // A full battery lasts about 182 seconds of game time, and an empty one fills in about 67.
    lampBattery = Clamp(lampBattery + (lampOn ? -LampDrain : LampRecharge) * Clock::Delta(), 0, 100);
    if (lampOn && lampBattery <= 0) {
        lampOn = false;
        GameState::Say("Baterija lampe se ispraznila.");
    }
    // Needed each frame to follow the camera, and to put out the light when the battery has just
    // run dry.
    _lamp.Show(*p, lampOn, lampBattery);
}

}  // namespace mt
