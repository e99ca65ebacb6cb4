/*
 * Moves a character along a looping route with random pauses, and stops him to face a player who
 * comes near. StartTalk locks the player's controls, frames the shot and opens the dialogue; its
 * closing callback undoes all of that. While he talks, Update keeps him standing whatever the
 * distance.
 */
#include "game/characters/people/mirza.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/interface/hud/hud.h"

namespace mt {
namespace {

constexpr float NoticeRange = 4;
constexpr float TurnRate = 6;
constexpr float PaceSpeed = 1.4f;
constexpr float ShortestPause = 2, LongestPause = 5;

}  // namespace

void NpcMirza::StartTalk(PlayerController& listener) {
    player = listener;
    talking = listener.controlsLocked = true;
    listener.SetCinematic(FrameShot());
    hud->StartDialog("Mirza", BuildDialog(), "start", [this] {
        talking = player->controlsLocked = false;
        player->SetCinematic(nullptr);
    });
}

Node* NpcMirza::FrameShot() {
    // Without a route there is no first point to measure from, so the pose is used as it stands;
    // without a pose the result is null.
    if (!cinematic || route.empty()) return cinematic.Get();
    if (!_shot) _shot = cinematic->AddChild("kadar");
    // Shifts the pose by as much as he has moved from the first point: stopped 3 along x, the
    // camera moves 3 along x as well. Height is left out.
    _shot->SetPosition(cinematic->Position() + Flat(Position() - route.front()));
    return _shot.Get();
}

void NpcMirza::Start() {
    Setup("Mirza", "Mirza", {0.8f, 1, 0.8f});
    Owner().Add<MirzaTalk>().npc = this;
}

void NpcMirza::Update() {
    if (!player) player = GameController::Player();
    if (player && (talking || Distance(Position(), player->Position()) < NoticeRange)) {
        Stop();
        FaceTowards(player->Position(), TurnRate);
    } else {
        Pace();
    }
    anim->SetTalk(talking);
    Animate();
}

void NpcMirza::Pace() {
    if (route.empty()) return;
    if (_wait > 0) {
        _wait -= Clock::Delta();
        Stop();
    } else if (MoveTo(route[_nextPoint % route.size()], PaceSpeed)) {
        ++_nextPoint;
        _wait = Random::Range(ShortestPause, LongestPause);
    }
}

}  // namespace mt
