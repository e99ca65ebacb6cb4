/*
 * Blends a dance pose into the player's animation for a limited time, as a component that Begin
 * adds and Update removes.
 */
#include "game/characters/people/player_dance.h"

#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"

namespace mt {
namespace {
constexpr float FadeSeconds = 0.4f;
constexpr float WalkingOffSpeed = 0.5f;
}  // namespace

void PlayerDance::Begin(PlayerController& player, Node& partner, float seconds) {
    if (auto* earlier = player.Owner().Get<PlayerDance>()) earlier->Destroy();
    auto& dance = player.Owner().Add<PlayerDance>();
    dance._player = player;
    dance._partner = partner;
    dance._seconds = seconds;
}

void PlayerDance::Update() {
    const bool movedOff = _player->driving || Length(Flat(_player->velocity)) >= WalkingOffSpeed;
    if (_elapsed >= _seconds || movedOff || !_partner) {
        // Cleared before the component goes, or the last weight would stay in the pose.
        SetWeight(0);
        return Destroy();
    }
    _elapsed += Clock::Delta();
    // In a dance of 6 seconds the weight is 0.5 at 0.2 and at 5.8, and 1 from 0.4 to 5.6.
    SetWeight(Clamp01(std::min(_elapsed, _seconds - _elapsed) / FadeSeconds));
}

void PlayerDance::SetWeight(float weight) {
    if (_player->Anim->proc) _player->Anim->proc->dance = weight;
}

}  // namespace mt
