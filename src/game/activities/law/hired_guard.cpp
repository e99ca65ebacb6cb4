/*
 * Keeps a hired guard in formation behind his client and sends him against enemies who come near.
 * Each update picks one of three courses: warp back if left far behind, else fight a target, else
 * follow. The slot number decides his side and depth, so that several guards do not crowd one
 * spot.
 */
#include "game/activities/law/hired_guard.h"

#include <fmt/format.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/tint.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float LeftBehindDistance = 38;
constexpr float FollowDistance = 3.6f;
constexpr float RunDistance = 10;
constexpr float WalkSpeed = 3.4f;
constexpr float RunSpeed = 6.2f;

constexpr float GuardedRadius = 18;
constexpr float ChargeSpeed = 5.4f;
constexpr float Reach = 1.8f;
constexpr float BlowInterval = 0.85f;
constexpr float BaseDamage = 16;
constexpr float DamagePerLevel = 1.5f;

}  // namespace

HiredGuard& HiredGuard::Create(PlayerController& client, int slot) {
    Node& node = GameController::LevelRoot().AddChild(fmt::format("Cuvar_{}", slot));
    HiredGuard& guard = node.Add<HiredGuard>();
    // Set before the position is worked out, since Side reads it. Slot 0 starts at 1.5 to the
    // right and 1.5 behind, slot 1 at 1.5 to the left and 2.5 behind.
    guard._slot = slot;
    guard.player = client;
    node.SetPosition(client.Owner().ToWorld({1.5f * guard.Side(), 0, -1.5f - slot}));
    return guard;
}

void HiredGuard::SetOnDuty(bool onDuty) {
    // Without this, a repeated call would warp a guard who is already on duty.
    if (Owner().IsActive() == onDuty) return;
    Owner().SetActive(onDuty);
    if (onDuty) Warp(NearPlayer());
}

void HiredGuard::Start() {
    Setup("Strazar", "Čuvar", {0.55f, 1, 0.6f}, "Strazar");
    TintModel(anim->model.Get(), {0.08f, 0.08f, 0.1f}, Color::Shade(0.1f));
    freeMove = true;
    agent->speed = 5;
}

void HiredGuard::Update() {
    _attackCd -= Clock::Delta();
    const float distance = Distance(Position(), player->Position());
    if (distance > LeftBehindDistance) return Warp(NearPlayer());
    if (Enemy* target = ChooseTarget()) {
        Engage(*target);
    } else {
        Follow(distance);
    }
    Animate();
}

Vec3 HiredGuard::NearPlayer() const {
    const Vec3 point = player->Position() - player->Owner().Forward() * 3.0f + Axis::Right * Side() * (_slot + 1.5f);
    // Cast from 5 above the point to 7 below it, and blind to the guard's own body. If it meets no
    // ground, the point keeps the player's height.
    const std::optional<Hit> ground = Physics::RayCast(Above(point, 5), Axis::Down, 12, Physics::Ignoring(Owner()));
    return ground ? Above(ground->point, 0.05f) : point;
}

void HiredGuard::Warp(Vec3 position) {
    if (!agent || !agent->Warp(position)) Owner().SetPosition(position);
}

Enemy* HiredGuard::ChooseTarget() const {
    // The nearest is judged from the guard, but the limit of 18 is measured from the player, so a
    // chase never draws him far from his client.
    return Enemy::Nearest(Position(), Infinity, [this](const Enemy& enemy) {
        return !enemy.police && Distance(enemy.Position(), player->Position()) <= GuardedRadius;
    });
}

void HiredGuard::Engage(Enemy& target) {
    if (FlatDistance(target.Position(), Position()) >= Reach) {
        MoveTo(target.Position(), ChargeSpeed);
        return;
    }
    Stop();
    FaceTowards(target.Position(), 12);
    // The cooldown also runs down while he follows or charges, so the first blow of a fight
    // usually lands at once.
    if (_attackCd > 0) return;
    _attackCd = BlowInterval;
    anim->DoAttack();
    target.TakeDamage(BaseDamage + DamagePerLevel * GameState::Level, Position());
}

void HiredGuard::Follow(float distance) {
    const Node& client = player->Owner();
    if (distance > FollowDistance) {
        // Slot 0 walks 1.4 to the right and 2.2 behind, slot 1 walks 1.8 to the left and 3 behind.
        const Vec3 place = client.ToWorld({Side() * (0.4f * _slot + 1.4f), 0, -(0.8f * _slot + 2.2f)});
        MoveTo(place, distance > RunDistance ? RunSpeed : WalkSpeed);
    } else {
        Stop();
        FaceTowards(client.ToWorld({0, 0, 5}), 3);
    }
}

}  // namespace mt
