#include "game/characters/powers/fire.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"

namespace mt {
namespace {

constexpr float AimRange = 60;
constexpr float GroundFacing = 0.7f;      ///< A surface this level is ground to pass over, not a thing to hit.
constexpr float LeastGroundAhead = 0.5f;  ///< Ground this near sets no slope for the throw.
constexpr float FireballSpeed = 22;
constexpr float FireballRadius = 0.2f;
constexpr float SplashRadius = 1.6f;
constexpr float SplashDamage = 10;
constexpr float RingRadius = 4.5f;
constexpr float BigBlastPush = 6, SmallBlastPush = 4;
constexpr float DirectBurnSeconds = 4;
constexpr float BlastBurnSeconds = 3;
constexpr float ExplosionSeconds = 2;

float FireballDamage(int level) {
    return 40.0f + 4 * level;
}

float RingDamage(int level) {
    return 35.0f + 3 * level;
}

ParticleSettings FireballTail() {
    return {.material = FlameMaterial(),
            .lifetime = 0.35f,
            .speed = 0.3f,
            .size = {0.25f, 0.5f},
            .color = {1, 0.45f, 0.1f},
            .rate = 90,
            .emitter = {.radius = 0.12f}};
}

ParticleSettings ExplosionFlames(float radius, bool big) {
    return {.material = FlameMaterial(),
            .lifetime = 0.7f,
            .speed = {1.5f * radius, 2.2f * radius},
            .size = {0.5f, 1.1f},
            .color = {1, 0.5f, 0.15f},
            .burst = big ? 200 : 80,
            .emitter = {.radius = 0.3f},
            .colorOverLife = {{0, {1, 0.9f, 0.5f, 1}}, {0.4f, {1, 0.3f, 0.05f, 0.6f}}, {1, {0.2f, 0.05f, 0.02f, 0}}}};
}

/// A throw along the view that keeps the height it left the hand at over the ground the view covers, and so follows
/// the lie of the land. Its line runs on toward the far end of the view rather than crossing it there.
Vec3 OverGround(Vec3 hand, float handHeight, Vec3 ground, const Node& camera) {
    const Vec3 across = Flat(camera.Position() + Flat(camera.Forward()) * AimRange - hand);
    const Vec3 toGround = Above(ground, handHeight) - hand;
    const float run = Length(Flat(toGround));
    const float rise = run < LeastGroundAhead ? 0 : toGround.y / run;
    return Normalized(Normalized(across) + Axis::Up * rise);
}

/// From the hand toward whatever the middle of the view covers. The usual view looks down on the ground some metres
/// ahead, and a throw into that patch would burst short of everything the player sees: there it goes over the ground.
/// An enemy is always a thing to hit, even where the view meets the top of his head.
Vec3 AimFrom(Vec3 hand, const PlayerController& player) {
    const Node& camera = player.cam->Owner();
    const auto aimedAt = Physics::RayCast(camera.Position(), camera.Forward(), AimRange,
                                          [&](const Hit& hit) { return !player.Owns(*hit.collider); });
    if (!aimedAt) return camera.Forward();
    const bool ground = aimedAt->normal.y >= GroundFacing && !aimedAt->collider->Owner().GetInParents<Enemy>();
    if (!ground) return Normalized(aimedAt->point - hand);
    return OverGround(hand, hand.y - player.Position().y, aimedAt->point, camera);
}

}  // namespace

MaterialPtr FlameMaterial() {
    return LoadMaterial("Materijali/vatra_cestice");
}

void Powers::CastFireball() {
    if (!Spend("vatra")) return;
    RevealByAttack();
    const Vec3 hand = Owner().ToWorld({0, 1.35f, 0.6f});
    const Vec3 direction = AimFrom(hand, *p);
    if (LengthSquared(Flat(direction)) > 0.01f) Owner().SetYaw(YawOf(direction));
    p->Anim->DoAttack();
    Fireball::Spawn(hand, direction, FireballDamage(GameState::Level), Owner());
    Audio::Play3D("zamah", hand, 1, 0.5f);
}

void Powers::FireRing() {
    if (!Spend("krug")) return;
    RevealByAttack();
    Explode(Above(Position(), ChestHeight), RingRadius, RingDamage(GameState::Level), true);
    GameState::Say("VATRENI KRUG!");
}

void Powers::Explode(Vec3 center, float radius, float damage, bool big) {
    Pedestrian::Bang(center);
    for (Enemy& enemy : Enemy::All) {
        const float distance = Distance(center, Above(enemy.Position(), ChestHeight));
        if (distance > radius) continue;
        enemy.TakeDamage(damage * (1 - 0.5f * distance / radius) * (1 - enemy.fireResist), center);
        enemy.Burn(BlastBurnSeconds);
        enemy.Knockback(Normalized(enemy.Position() - center) * (big ? BigBlastPush : SmallBlastPush));
    }
    ExplodeVisual(center, radius, big);
}

void Powers::ExplodeVisual(Vec3 center, float radius, bool big) {
    Node& blast = Node::Create("VatrenaEksplozija", center);
    blast.Add<ParticleSystem>(ExplosionFlames(radius, big));
    blast.Add<Light>(LightSettings{.color = {1, 0.45f, 0.1f}, .intensity = big ? 25.0f : 12.0f, .range = 3 * radius});
    blast.Add<FadeLight>().duration = 0.6f;
    blast.DestroyAfter(ExplosionSeconds);
    Audio::Play3D("udarac", center, 1, 0.5f);
}

void Fireball::Spawn(Vec3 position, Vec3 direction, float damage, Node& owner) {
    Node& node = Node::Create("VatrenaKugla", position);
    Fireball& fireball = node.Add<Fireball>();
    fireball._dir = Normalized(direction);
    fireball._damage = damage;
    fireball._caster = owner;
    Primitives::Add(node, "jezgro", Shape::Sphere, Mats::Solid({1, 0.55f, 0.15f}, 0.2f, 0, true), {}, Vec3{0.32f});
    node.Add<ParticleSystem>(FireballTail());
    node.Add<Light>(LightSettings{.color = {1, 0.5f, 0.15f}, .intensity = 9, .range = 7});
}

void Fireball::Update() {
    _life -= Clock::Delta();
    const float step = FireballSpeed * Clock::Delta();
    const auto hit = Physics::SphereCast(Position(), FireballRadius, _dir, step, [this](const Hit& touched) {
        return !_caster || !touched.collider->Owner().IsWithin(*_caster);
    });
    if (hit) return Burst(hit->point, hit->collider->Owner());
    Owner().Translate(_dir * step);
    if (_life <= 0) Owner().Destroy();
}

void Fireball::Burst(Vec3 point, Node& struck) {
    Enemy* enemy = struck.GetInParents<Enemy>();
    if (enemy) {
        enemy->TakeDamage(_damage, point - _dir);
        enemy->Burn(DirectBurnSeconds);
    }
    Powers::Explode(point, SplashRadius, enemy ? 0 : SplashDamage, false);
    Owner().Destroy();
}

void FadeLight::Start() {
    Run(Fade());
}

Routine FadeLight::Fade() {
    const Ref<Light> light = Owner().Get<Light>();
    const float full = light ? light->intensity : 0;
    for (float faded = 0; light && light->intensity > 0; faded += Clock::Delta()) {
        light->intensity = full * (1 - Clamp01(faded / duration));
        co_await NextFrame();
    }
}

}  // namespace mt
