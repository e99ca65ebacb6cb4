/*
 * Decides what an enemy does in each frame. `Update` applies running effects, waits out a stun, or
 * else gathers what he sees and hears, lets `FollowOrders` adjust that for an officer, and hands
 * it to the method of his current state. Those methods share `awareness`, the last known place
 * `_last` and `_timer`, and change state through `SetState`, which resets the timer. Only `Die`
 * bypasses it, since nothing may leave the dead state.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_rules.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float SleepDistance = 70;

constexpr float AllRoundSight = 1.5f;
constexpr float InvisibleSight = 1.2f;
constexpr float LampSightFactor = 1.4f;
constexpr float EyeHeight = 1.6f;
constexpr float HearRange = 7;
constexpr float InvisibleHearRange = 2.5f;
constexpr float LoudSpeed = 5;

// Awareness gained or lost in a second.
constexpr float CloseSightRate = 2.5f, FarSightRate = 1.2f, HearingRate = 0.8f, ForgettingRate = -0.3f;
constexpr float ConfirmingRate = 1.5f, DoubtingRate = -0.4f;
constexpr float CloseSight = 6;
constexpr float CrouchConcealment = 0.5f;
constexpr float SuspiciousAbove = 0.4f;
constexpr float LingeringAwareness = 0.3f;  ///< Of a player who has vanished.

constexpr float PatrolSpeed = 1.5f;
constexpr float PatrolPause = 1.5f;
constexpr float SuspiciousSpeed = 1;
constexpr float SearchSpeed = 2;
constexpr float SearchWalkSeconds = 6;
constexpr float SearchSeconds = 7;
constexpr float RetreatSpeed = 3.5f;
constexpr float RetreatSeconds = 3;
constexpr float RetreatHealing = 15;

constexpr float FeltRange = 3;  ///< This close he keeps track of the player without seeing him.
constexpr float GuardPatience = 1.5f;
constexpr float HunterPatience = 6;
constexpr float AttackRange = 1.6f;
constexpr float BreakOffRange = 2;
constexpr float BlowInterval = 1.3f;
constexpr float NearestShot = 6;
constexpr float FarthestShot = 17;
constexpr float AimTurnRate = 10;

constexpr float PursuitRange = 40;

void AnnounceChase(Vec3 position) {
    Audio::Play3D("uzbuna", Above(position, 2), 0.8f);
    // `emplace` reports whether the flag is new, so the hint is shown on the first chase alone.
    if (GameState::Flags.emplace("uocen_prvi_put").second) {
        GameState::Say("Stražar te je primijetio! Bježi (SHIFT) ili se bori (lijevi klik).");
    }
}

}  // namespace

void Enemy::Alert(Vec3 position) {
    if (IsDead() || _stunT > 0 || Powers::Invisible()) return;
    _last = position;
    awareness = 1;
    // Someone already chasing gets no reset from `SetState`, so his patience is renewed here.
    _timer = 0;
    if (state != S::Napad) SetState(S::Potjera);
}

void Enemy::LoseTarget() {
    awareness = std::min(awareness, LingeringAwareness);
    if (IsFighting()) SetState(S::Trazenje);
}

void Enemy::SetState(S next) {
    // Returning early for an unchanged state also keeps its timer running, so callers may repeat a
    // state in each frame.
    if (next == state || IsDead()) return;
    // Coming back from a fight or a retreat continues the same chase and sounds no new alarm.
    if (next == S::Potjera && state != S::Napad && state != S::Povlacenje) AnnounceChase(Position());
    state = next;
    _timer = 0;
    ShowState();
}

void Enemy::Update() {
    if (!player) player = GameController::Player();
    if (!player || IsDead()) return;
    const float dt = Clock::Delta();
    Effects(dt);
    // Burning in `Effects` may just have killed him.
    if (IsDead()) return;

    if (_stunT > 0) {
        WaitOutStun(dt);
    } else {
        const float distance = Distance(Position(), player->Position());
        // Far from the player he neither thinks nor animates, though effects and a stun still run
        // their course.
        if (distance > SleepDistance) return;
        _attackCd -= dt;
        const Senses senses{distance, CanSee(distance), CanHear(distance)};
        Think(police ? FollowOrders(senses) : senses, dt);
    }
    Animate();
}

void Enemy::WaitOutStun(float dt) {
    _stunT -= dt;
    Stop();
    if (_stunT <= 0) {
        SetState(S::Trazenje);
        // Once awake, he searches where the player stands at that moment, not where he was before
        // the stun.
        _last = player->Position();
    }
    // `Stun` itself leaves the mark alone, so it is put up here, and taken down even if he was
    // already searching and `SetState` did nothing.
    ShowState();
}

Enemy::Senses Enemy::FollowOrders(Senses senses) {
    if (Law::Stars() == 0) {
        if (state == S::Sumnja) SetState(S::Povratak);
        // A chase, fight, search or retreat already under way runs on when the stars are gone; on
        // patrol or on the way back he is made blind and deaf.
        if (state != S::Patrola && state != S::Povratak) return senses;
        awareness = 0;
        return {.distance = senses.distance, .sees = false, .hears = false};
    }
    // At the manhunt level he need not see the player: being within 40 is enough to start the
    // chase.
    if (senses.distance < PursuitRange && !IsFighting() && (senses.sees || Law::Stars() >= LawRules::ManhuntStars)) {
        awareness = 1;
        _last = player->Position();
        SetState(S::Potjera);
    }
    return senses;
}

void Enemy::Think(Senses senses, float dt) {
    switch (state) {
        case S::Patrola:
        case S::Povratak: return Patrol(senses, dt);
        case S::Sumnja: return Suspect(senses, dt);
        case S::Potjera: return Chase(senses, dt);
        case S::Napad: return Fight(senses, dt);
        case S::Trazenje: return Search(senses, dt);
        case S::Povlacenje: return Retreat(dt);
        case S::Mrtav: return;
    }
}

bool Enemy::CanSee(float distance) const {
    if (Powers::Invisible() && distance > InvisibleSight) return false;
    if (player->dead || distance > SightRange * (Powers::LampOn() ? LampSightFactor : 1)) return false;
    const Vec3 direction = Normalized(Flat(player->Position() - Position()));
    // Within 1.5 he notices the player even behind his back; farther off the player must be inside
    // the cone of sight.
    if (distance > AllRoundSight && Dot(Owner().Forward(), direction) < SightCos) return false;
    // The line ends lower on a crouching player, so low cover can hide him.
    return HasLineTo(Above(Position(), EyeHeight), Above(player->Position(), player->crouching ? 0.8f : 1.4f));
}

bool Enemy::CanHear(float distance) const {
    if (player->crouching || distance > (Powers::Invisible() ? InvisibleHearRange : HearRange)) return false;
    // Creeping is silent and handled above; otherwise a jump or fall is heard even when the player
    // moves slowly.
    return Length(Flat(player->velocity)) > LoudSpeed || !player->cc->IsGrounded();
}

bool Enemy::HasLineTo(Vec3 from, Vec3 to) const {
    const std::optional<Hit> hit = Physics::LineCast(from, to);
    // The line ends inside the player, so hitting his own collider means a clear view.
    return !hit || player->Owns(*hit->collider);
}

void Enemy::Patrol(Senses senses, float dt) {
    // Seen close up, awareness passes 0.4 from zero in about 0.16 s, or 0.32 s if the player
    // crouches. Sight outweighs hearing, and the two do not add up.
    const float sightRate =
        (senses.distance < CloseSight ? CloseSightRate : FarSightRate) * (player->crouching ? CrouchConcealment : 1);
    const float rate = senses.sees ? sightRate : senses.hears ? HearingRate : ForgettingRate;
    awareness = std::max(awareness + rate * dt, 0.0f);
    if (awareness <= SuspiciousAbove) return WalkRound(dt);
    SetState(S::Sumnja);
    _last = player->Position();
}

void Enemy::WalkRound(float dt) {
    // Leaving here also protects the remainder below from a division by zero.
    if (patrol.empty()) return Stop();
    if (_wait > 0) {
        _wait -= dt;
        Stop();
    } else if (MoveTo(patrol[_nextPoint % patrol.size()], PatrolSpeed)) {
        ++_nextPoint;
        _wait = PatrolPause;
        // Reaching a point ends a return to the patrol; for someone already patrolling this
        // changes nothing.
        SetState(S::Patrola);
    }
}

void Enemy::Suspect(Senses senses, float dt) {
    FaceTowards(_last, 6);
    // From 0.4 he needs about 0.4 s of sight to be sure, or 1 s without it to give up.
    awareness += (senses.sees ? ConfirmingRate : DoubtingRate) * dt;
    if (senses.sees) _last = player->Position();
    if (awareness >= 1) return SetState(S::Potjera);
    if (awareness <= 0) return SetState(S::Povratak);
    MoveTo(_last, SuspiciousSpeed);
}

void Enemy::Chase(Senses senses, float dt) {
    const bool onHisTrail =
        senses.sees || senses.distance < FeltRange || (police && Law::Stars() >= LawRules::ManhuntStars);
    // Patience runs down just while the trail is cold; any fresh sign starts it again from zero.
    _timer = onHisTrail ? 0 : _timer + dt;
    if (onHisTrail) _last = player->Position();

    if (senses.sees && senses.distance < AttackRange) return SetState(S::Napad);
    if (_timer > (hunter ? HunterPatience : GuardPatience)) return SetState(S::Trazenje);
    // Nearer than 6 he stops shooting and runs in to strike; an interval of 0 means that he never
    // shoots.
    if (shotInterval > 0 && senses.sees && senses.distance > NearestShot && senses.distance < FarthestShot) {
        Stop();
        FaceTowards(player->Position(), AimTurnRate);
        return AttackWhenReady(shotInterval, &Enemy::Shoot);
    }
    MoveTo(_last, chaseSpeed);
}

void Enemy::Fight(Senses senses, float dt) {
    if (boss) BossSlam(dt);
    Stop();
    FaceTowards(player->Position(), AimTurnRate);
    // He attacks from 1.6 but breaks off beyond 2; the gap keeps him from flickering between chase
    // and fight at the edge.
    if (senses.distance > BreakOffRange) return SetState(S::Potjera);
    AttackWhenReady(BlowInterval, &Enemy::Strike);
}

void Enemy::Search(Senses senses, float dt) {
    _timer += dt;
    if (senses.sees) return SetState(S::Potjera);
    // He walks until he arrives or 6 s have passed, then looks around until 7 s. An early arrival
    // just means a longer look.
    if (!MoveTo(_last, SearchSpeed) && _timer <= SearchWalkSeconds) return;
    // The angle grows by 2 radians a second, so the point he faces circles `_last` at about 115
    // degrees a second.
    FaceTowards(_last + YawDirection(Degrees(2 * _timer)) * 3.0f, 2);
    if (_timer <= SearchSeconds) return;
    // Without this, the leftover awareness could make him suspicious again as soon as he turns
    // back.
    awareness = 0;
    SetState(S::Povratak);
}

void Enemy::Retreat(float dt) {
    _timer += dt;
    // The goal is set anew in each frame, 4 ahead of him and directly away from the player, so he
    // keeps running until the time is up.
    MoveTo(Position() + Normalized(Flat(Position() - player->Position())) * 4.0f, RetreatSpeed);
    if (_timer <= RetreatSeconds) return;
    // Healing comes in one piece at the end: from 20 of 100 he returns with 35. A retreat cut
    // short heals nothing.
    hp = std::min(hp + RetreatHealing, maxHp);
    SetState(S::Potjera);
}

}  // namespace mt
