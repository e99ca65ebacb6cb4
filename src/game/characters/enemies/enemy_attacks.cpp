#include "engine/base/random.h"
#include "engine/graphics/ribbon.h"
#include "engine/scene/node.h"
#include "game/activities/law/law.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"

namespace mt {
namespace {

constexpr float WindUpSeconds = 0.25f;
constexpr float BlowReach = 2.1f;
constexpr float OfficerReach = 2.2f;

constexpr float ShotChance = 0.55f;
constexpr float ShotChanceAtDriver = 0.3f;
constexpr float ShotDamageFactor = 0.8f;
constexpr float TracerSeconds = 0.08f;

constexpr float SlamInterval = 6;
constexpr float SlamWarningSeconds = 1.1f;
constexpr float SlamRadius = 4;
constexpr float SlamReach = 4.2f;
constexpr float SlamDamageFactor = 1.6f;

void ShowTracer(Vec3 from, Vec3 to) {
    Node& tracer = Node::Create("metak");
    tracer.Add<LineRenderer>(RibbonStyle{.material = Mats::Solid({1, 0.9f, 0.5f}, 0.1f, 0, true), .width = 0.03f},
                             std::vector{from, to});
    tracer.DestroyAfter(TracerSeconds);
}

/// It goes by itself, whatever becomes of the boss.
void ShowSlamWarning(Vec3 center) {
    // Over so large a patch, an emissive colour would bloom to white and hide the fight.
    static const MaterialPtr red =
        Share({.shading = Shading::Unlit, .blend = Blend::Alpha, .baseColor = {1, 0.1f, 0.05f, 0.22f}});
    Node& warning = Node::Create("udar", Above(center, 0.06f));
    Primitives::Add(warning, "krug", Shape::Cylinder, red, {}, {2 * SlamRadius, 0.01f, 2 * SlamRadius});
    warning.DestroyAfter(SlamWarningSeconds);
}

}  // namespace

void Enemy::AttackWhenReady(float interval, void (Enemy::*attack)()) {
    if (_attackCd > 0 || player->dead) return;
    _attackCd = interval;
    anim->DoAttack();
    After(WindUpSeconds, [this, attack] {
        if (player && !IsDead()) (this->*attack)();
    });
}

void Enemy::Strike() {
    if (Distance(Position(), player->Position()) >= (police ? OfficerReach : BlowReach)) return;
    if (police) return Law::OfficerHit(*this);
    player->TakeDamage(damage, Position());
}

void Enemy::Shoot() {
    if (player->dead) return;
    const Vec3 muzzle = Above(Position(), 1.5f);
    const Vec3 chest = Above(player->Position(), 1.2f);
    ShowTracer(muzzle, chest);
    Audio::Play3D("udarac", muzzle, 0.8f, 1.6f);
    if (HasLineTo(muzzle, chest) && Random::Chance(player->driving ? ShotChanceAtDriver : ShotChance)) {
        player->TakeDamage(damage * ShotDamageFactor, Position());
    }
}

void Enemy::BossSlam(float dt) {
    _sinceSlam += dt;
    if (_sinceSlam < SlamInterval) return;
    _sinceSlam = 0;
    Run(Slam());
}

// The blow falls on the circle that was shown, not where the boss has chased to since: leaving the circle is what the
// warning asks of the player, and it must be enough.
Routine Enemy::Slam() {
    const Vec3 center = Position();
    ShowSlamWarning(center);
    GameState::Say("KOMANDANT sprema udar — odmakni se iz crvenog kruga!");
    co_await Seconds(SlamWarningSeconds);
    if (IsDead()) co_return;
    Powers::ExplodeVisual(Above(center, 0.3f), SlamRadius, true);
    if (player && Distance(center, player->Position()) < SlamReach) {
        player->TakeDamage(damage * SlamDamageFactor, center);
    }
}

}  // namespace mt
