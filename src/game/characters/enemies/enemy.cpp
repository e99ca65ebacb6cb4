/*
 * Carries an enemy from his post to his corpse: places and configures him, builds his body,
 * applies hits, fire and knock-back, and settles his defeat. A hit in `TakeDamage` and fire in
 * `Effects` both end in `Die` once his health runs out. Unless he is temporary, the defeat is
 * stored as a flag made from his uid, which `Place` and `Start` read so that he does not come
 * back. Calls may arrive before `Start` has built the body, hence the null checks on `anim` and
 * `_alert`.
 */
#include "game/characters/enemies/enemy.h"

#include "engine/animation/human_bones.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/graphics/light.h"
#include "engine/graphics/text_mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/activities/law/law.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/tint.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/interaction/pickup.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt {
namespace {

constexpr float RetreatBelow = 0.3f;  ///< Of his full health.
constexpr float BurnPerSecond = 7;
constexpr float KnockFadeRate = 5;
constexpr float CorpseSeconds = 6;
constexpr float AssaultHeat = 40, KillingHeat = 80;
constexpr int AssaultStars = 2, KillingStars = 3;
constexpr Vec3 DropOffset{0.6f, 0, 0.6f};

constexpr LightSettings Torch{
    .type = LightType::Spot, .color = {1, 0.88f, 0.65f}, .intensity = 6, .range = 11, .spotAngle = 40};

std::string DefeatFlag(std::string_view uid) {
    return fmt::format("porazen_{}", uid);
}

void Drop(Node& parent, std::string_view item, std::string_view uid, Vec3 worldPosition) {
    if (!item.empty()) Pickup::Create(parent, item, fmt::format("drop_{}", uid), parent.ToLocal(worldPosition));
}

Color LabelColor(const EnemyStats& stats) {
    if (stats.boss) return {1, 0.25f, 0.2f};
    if (stats.police) return {0.5f, 0.7f, 1};
    return stats.hunter ? Color{1, 0.35f, 0.25f} : Color{1, 0.6f, 0.55f};
}

/// It goes with the head, so that it nods and falls with its wearer.
void AddCap(Node& body, Node* model) {
    Node& cap = body.AddChild("kapa", {0, 1.82f, 0});
    Primitives::Add(cap, "obod", Shape::Cylinder, Mats::Solid({0.05f, 0.1f, 0.3f}, 0.5f), {}, {0.3f, 0.05f, 0.3f});
    if (Node* head = model ? FindBone(*model, HumanBone::Head) : nullptr) cap.SetParent(head, Keep::WorldPose);
}

}  // namespace

Enemy* Enemy::Place(Node& parent, const EnemyPost& post) {
    // Without a `start` the patrol must have at least one point.
    const Vec3 start = post.start ? *post.start : post.patrol.front();
    if (GameState::Flag(DefeatFlag(post.uid))) {
        Drop(parent, post.dropItem, post.uid, start);
        return nullptr;
    }
    const std::string name = post.type.empty() ? "Strazar" : fmt::format("{}_{}", post.type, post.uid);
    Enemy& enemy = parent.AddChild(name, parent.ToLocal(Above(start, 0.05f))).Add<Enemy>();
    enemy.uid = post.uid;
    enemy.patrol = post.patrol;
    enemy.dropItem = post.dropItem;
    if (!post.type.empty()) enemy.Configure(post.type);
    return &enemy;
}

Enemy* Enemy::Nearest(Vec3 position, float range, const std::function<bool(const Enemy&)>& counts) {
    Enemy* nearest = nullptr;
    for (Enemy& enemy : All) {
        const float distance = Distance(enemy.Position(), position);
        if (enemy.IsDead() || distance >= range || (counts && !counts(enemy))) continue;
        nearest = &enemy;
        // Shrinking the range to the best distance so far makes each later candidate beat it; on a
        // tie the earlier one stays.
        range = distance;
    }
    return nearest;
}

bool Enemy::AnyFighting() {
    return All.Find([](const Enemy& enemy) { return enemy.IsFighting(); }) != nullptr;
}

std::string_view Enemy::NameOf(S state) {
    // Indexed by the state's number, so the order has to match the enum `S`.
    constexpr std::string_view Names[] = {"Patrola",  "Sumnja",   "Potjera",    "Napad",
                                          "Trazenje", "Povratak", "Povlacenje", "Mrtav"};
    return Names[static_cast<int>(state)];
}

Enemy& Enemy::Configure(std::string_view type) {
    ApplyType(*this, type, GameState::Level);
    // Health is filled after the type has set its maximum, so configuring again also heals him.
    hp = maxHp;
    // A roaming type can switch free movement on but never off, which preserves a creator's
    // earlier choice.
    freeMove = freeMove || roams;
    return *this;
}

void Enemy::TakeDamage(float amount, Vec3 from) {
    if (IsDead()) return;
    // A blow that kills an officer is reported twice: here as an assault, then in `Die` as a
    // killing.
    if (police) ReportToPolice("Napad na policajca", AssaultHeat, AssaultStars);
    hp -= amount;
    if (anim && !boss) anim->DoHit();
    Audio::Play3D("udarac", Above(Position(), 1));
    _last = from;
    awareness = 1;
    if (hp <= 0) return Die();
    // With a maximum of 100 he backs off below 30. A further hit during the retreat passes this
    // line and sends him back into the chase or a search.
    if (canRetreat && hp < RetreatBelow * maxHp && state != S::Povlacenje) return SetState(S::Povlacenje);
    if (state == S::Napad) return;
    // `SetState` does nothing when he is already searching, so the timer is reset here to make
    // each hit start the search afresh.
    if (Powers::Invisible()) _timer = 0;
    SetState(Powers::Invisible() ? S::Trazenje : S::Potjera);
}

void Enemy::Stun(float seconds) {
    if (IsDead()) return;
    awareness = 0;
    // Stuns do not add up: 2 s on top of a remaining 3 s leaves 3 s.
    _stunT = std::max(_stunT, seconds);
}

void Enemy::Burn(float seconds) {
    if (IsDead()) return;
    _burnT = std::max(_burnT, seconds);
    // A second burn may lengthen the time but keeps the flames that are already lit.
    if (_burnFx) return;
    _burnFx = Owner().AddChild("gorenje");
    Atmosphere::Fire(*_burnFx, {0, 0.9f, 0}, true);
}

void Enemy::Knockback(Vec3 velocity) {
    if (!IsDead()) _knock += velocity;
}

void Enemy::Start() {
    // One who died before his first frame has just set his own flag, and leaves no body either.
    if (IsDead() || GameState::Flag(DefeatFlag(uid))) return Owner().Destroy();
    BuildBody();
}

void Enemy::BuildBody() {
    const std::string& label = !title.empty() ? title : kind == "Komandant" ? "KOMANDANT K." : kind;
    // `Setup` comes first, since the tint and the cap need the model that it loads.
    Setup(modelName, label, LabelColor(*this), "Strazar");
    if (tint.a > 0) TintModel(anim->model.Get(), tint, Color::Shade(0.1f));
    if (police) AddCap(Owner(), anim->model.Get());
    Owner().SetLocalScale(Vec3{size});
    _alert = Billboard::AddLabel(Owner(), "uzbuna", {0, 2.55f, 0}, {.characterSize = 0.08f, .fontSize = 64});
    ShowState();
    Owner().AddChild("lampa", {0.25f, 1.4f, 0.25f}, Euler(8, 0, 0)).Add<Light>(Torch);
}

void Enemy::ShowState() {
    if (!_alert) return;
    const auto show = [this](std::string_view mark, Color color) {
        _alert->text = mark;
        _alert->color = color;
    };
    // The marks are ranked: a stun hides the sign of a fight, and a dead man falls through to the
    // empty mark.
    if (_stunT > 0 && !IsDead()) return show("⚡", {0.3f, 0.9f, 1});
    if (IsFighting()) return show("!", {1, 0.15f, 0.1f});
    if (state == S::Sumnja) return show("?", {1, 0.85f, 0.2f});
    show(state == S::Trazenje ? "?" : "", {1, 0.5f, 0.2f});
}

void Enemy::Effects(float dt) {
    if (LengthSquared(_knock) > 0.01f) {
        agent->Move(_knock * dt);
        // The push fades by a share of itself: at 0.02 s a frame takes off 10%. Below a speed of
        // 0.1 it is no longer applied.
        _knock = Lerp(_knock, Vec3{}, KnockFadeRate * dt);
    }
    if (_burnT > 0) {
        _burnT -= dt;
        // A resistance of 0.5 halves the loss to 3.5 a second, and 1 makes him fireproof.
        hp -= BurnPerSecond * (1 - fireResist) * dt;
        if (hp <= 0) Die();
    }
    if (_burnT <= 0) DestroyAndClear(_burnFx);
}

void Enemy::Die() {
    // The state changes first, because `ShowState` below and whoever listens to `Died` must
    // already find him dead.
    state = S::Mrtav;
    DestroyAndClear(_burnFx);
    ShowState();
    // `anim` is set when the body is built; someone killed before that has nothing to switch off,
    // but still pays out and drops his item.
    if (anim) {
        Stop();
        agent->SetEnabled(false);
        Owner().Get<Collider>()->SetEnabled(false);
        anim->SetDead(true);
        Label().SetEnabled(false);
    }
    // The flag is set before `Died` is raised, so listeners can already read it.
    if (!isTemp) GameState::Flags.insert(DefeatFlag(uid));
    PayOut();
    Died.Raise(*this);
    if (police) ReportToPolice("Ubistvo policajca", KillingHeat, KillingStars);
    if (hunter) Law::HunterKilled(*this);
    if (boss) {
        GameState::SetFlag("komandant_porazen");
        GameState::Say("KOMANDANT K. je poražen!");
    }
    // The item hangs on his parent, not on him, so it stays when the corpse is removed.
    Drop(Owner().Parent() ? *Owner().Parent() : Scene::Root(), dropItem, uid, Position() + DropOffset);
    Owner().DestroyAfter(CorpseSeconds);
}

void Enemy::ReportToPolice(std::string_view crime, float heat, int minStars) const {
    Law::Report(crime, heat, Position());
    Law::Escalate(minStars);
}

void Enemy::PayOut() {
    GameState::AddXp(static_cast<int>(xpReward), boss ? "pobijeđen KOMANDANT" : "pobijeđen " + Text::Lower(kind));
    // A reward of 20 experience gives 5 to 12 in money; a very small one may round to 0 and is
    // then not announced.
    const int money = RoundToInt(xpReward * Random::Range(0.25f, 0.6f));
    if (money >= 1) GameState::AddMoney(money, "pronađeno kod protivnika");
}

}  // namespace mt
