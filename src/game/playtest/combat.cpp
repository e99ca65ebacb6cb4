/*
 * Tests fighting and the powers against live enemies, partly the nearest one in the level and
 * partly guards created for the occasion. Each routine brings the player into position, triggers
 * one action, waits, and compares the state with a value read before. The powers share energy and
 * cooldowns, so Recharged() or a cleared cooldown list comes before each use. Guards made here are
 * destroyed at the end of their routine so that they do not follow the player into the next one.
 */
#include "engine/base/text.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/light.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/fire.h"
#include "game/characters/powers/powers.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

using Text::Fixed;

// Both limits keep a fight that goes wrong from running forever: at most 3 × 1.5 s of approaches
// and 12 × 0.65 s of blows.
constexpr int MostApproaches = 3;
constexpr int MostBlows = 12;

// A run of a second at full speed, with room to spare.
constexpr float RunLength = 9;
constexpr float CrowdRange = 20;
constexpr float RunHeadings[] = {90, 270, 0, 180};

/// Pedestrians flee a blast for 6 s, and would neither dance nor notice the player meanwhile.
constexpr float BlastIsForgotten = 6.5f;

// Puts the player one metre short of the enemy on the line between them, facing him, and strikes.
// The height is dropped from the direction so that a slope does not tilt it. Health and stamina
// are refilled for each blow, so the outcome does not hang on either.
void StepUpAndStrike(const Enemy& enemy) {
    const Vec3 toEnemy = Normalized(Flat(enemy.Position() - Player().Position()));
    Player().Teleport(enemy.Position() - toEnemy, YawOf(toEnemy));
    RestoreHealth();
    Player().stamina = 100;
    Player().Attack();
}

/// What he shows above his head, as the player sees it.
std::string_view MarkOver(const Enemy& enemy) {
    // A missing mark node or text gives an empty view, which simply fails the comparison.
    const Node* mark = enemy.Owner().FindChild("uzbuna");
    const TextMesh* text = mark ? mark->Get<TextMesh>() : nullptr;
    return text ? std::string_view(text->text) : "";
}

/// So that the run measures the power and not a passer-by in the way: the crowd nearby stands still, and the run
/// takes the first heading in which nobody stands.
float ClearHeading() {
    HoldTheCrowd(Player().Position(), CrowdRange, 3);
    const Vec3 knees = Above(Player().Position(), 0.55f);
    for (const float yaw : RunHeadings) {
        if (!SomeoneInTheWay(knees, YawDirection(yaw), RunLength, 0.4f)) return yaw;
    }
    // With all four headings blocked the run still takes place, towards 90.
    return RunHeadings[0];
}

bool LooksLikeGlass(Node& model) {
    // One part with a glass material is enough, and parts without a material are passed over.
    return std::ranges::any_of(model.GetAllInChildren<Drawable>(), [](const Drawable* part) {
        return part->MaterialOf() && Text::Contains(part->MaterialOf()->name, "staklo");
    });
}

}  // namespace

Routine FightGuard(PlaytestRunner& run) {
    const Ref<Enemy> guard = Enemy::Nearest(Player().Position(), Infinity);
    if (!run.Check("Neprijatelj postoji", guard.Get())) co_return;
    // Each pass works out his position and facing anew, because he walks on between passes. The
    // loop ends as soon as he leaves the patrol state.
    for (int approach = 0; approach < MostApproaches && guard->state == Enemy::S::Patrola; ++approach) {
        co_await Teleport(guard->Position() + guard->Owner().Forward() * 3.0f);
        co_await Seconds(1.5f);
    }
    run.Check("Neprijatelj primjećuje igrača", guard->state != Enemy::S::Patrola, Enemy::NameOf(guard->state));

    int hits = 0;
    // The reference is tested before each blow, since the enemy may be removed once he is beaten.
    // The check below therefore counts a vanished guard as defeated.
    for (; guard && !guard->IsDead() && hits < MostBlows; ++hits) {
        StepUpAndStrike(*guard);
        co_await Seconds(0.65f);
    }
    run.Check("Borba: stražar poražen", !guard || guard->IsDead(), fmt::format("{} udaraca", hits));
}

Routine HackAndBurn(PlaytestRunner& run) {
    const Ref<Enemy> guard = Node::Create("TestStrazar", {8, 0.05f, 8}).Add<Enemy>();
    guard->uid = "test_strazar";
    // His only patrol point is the spot where he was created, so the patrol gives him nowhere else
    // to go.
    guard->patrol.emplace_back(8, 0, 8);
    co_await Seconds(0.5f);
    co_await Teleport({8, 0.1f, 2});
    Recharged().Hack();
    co_await Seconds(0.3f);
    // Any state but the attack will do, as long as the mark is showing and he has an animation.
    run.Check("HAKER ometa stražara", MarkOver(*guard) == "⚡" && guard->state != Enemy::S::Napad && guard->anim,
              MarkOver(*guard));

    const float before = guard->hp;
    guard->Burn(2);
    co_await Seconds(1);
    run.Check("Vatra (gorenje) nanosi štetu", guard->hp < before, Fixed(before - guard->hp, 1));
    guard->Owner().Destroy();
}

Routine SpeedAndMind(PlaytestRunner& run) {
    run.Check("Sistem moći postoji", Player().powers.Get());
    Powers& powers = Recharged();
    co_await Teleport({-12, 0.1f, 0});
    // The heading is chosen before the power starts, so the search for a free lane takes nothing
    // from the measured second.
    Player().SetView(ClearHeading());
    powers.Speed();
    run.Check("Moć BRZINA se aktivira", powers.speedActive && powers.SpeedMultiplier() > 1.5f);
    const Vec3 start = Player().Position();
    co_await Steer(Ahead, 1);
    const float ran = Distance(start, Player().Position());
    run.Check("BRZINA ubrzava kretanje", ran > 6, Fixed(ran, 1) + " m");

    Recharged().Focus();
    run.Check("Moć UM usporava vrijeme i daje plan",
              powers.focusActive && Clock::TimeScale() < 0.5f && Text::Length(powers.tacticalHint) > 5,
              powers.tacticalHint);
    // Counted in real time, because the game clock is running at less than half speed: four game
    // seconds would take more than eight.
    co_await RealSeconds(4);
    run.Check("UM se završava i vrijeme se vraća", !powers.focusActive && Clock::TimeScale() == 1);
}

Routine ThrowFire(PlaytestRunner& run) {
    // Fireballs that are already flying are counted first, so only a new one can raise the number.
    const size_t before = Scene::FindAll<Fireball>().size();
    Recharged().CastFireball();
    co_await NextFrame();
    run.Check("Moć VATRA ispaljuje vatrenu kuglu", Scene::FindAll<Fireball>().size() > before);
    Recharged().FireRing();
    // Read in the same frame as the cast, before energy has time to come back.
    run.Check("VATRENI KRUG troši energiju", Player().powers->energy < 60);
    // The pause begins once no fireball is left, since the fear starts with the blast. Together
    // the two waits take at most 5 + 6.5 = 11.5 s.
    co_await Poll([] { return Scene::FindAll<Fireball>().empty(); }, 5);
    co_await Seconds(BlastIsForgotten);
}

Routine TurnInvisible(PlaytestRunner& run) {
    Powers& powers = Recharged();
    powers.Invisibility();
    run.Check("NEVIDLJIVOST se aktivira", powers.invisActive && Powers::Invisible());
    run.Check("Nevidljiv lik je providan", LooksLikeGlass(*Player().Anim->model));

    // He is created five metres ahead and turned towards the player, where a visible player would
    // be in plain view.
    const Vec3 forward = Player().Owner().Forward();
    const Ref<Enemy> guard =
        Node::Create("TestStrazarNevid", Player().Position() + forward * 5.0f, LookRotation(-forward)).Add<Enemy>();
    guard->Configure("Stražar").uid = "test_nevid";
    co_await Seconds(1.5f);
    run.Check("Stražar ne vidi nevidljivog Orvana",
              guard->state == Enemy::S::Patrola || guard->state == Enemy::S::Povratak, Enemy::NameOf(guard->state));
    Player().Attack();
    // There is no wait after the attack, so it must end the invisibility within the call itself.
    run.Check("Napad prekida nevidljivost", !powers.invisActive);
    guard->Owner().Destroy();
}

Routine SwitchLamp(PlaytestRunner& run) {
    Powers& powers = *Player().powers;
    // Cooldowns are emptied before both toggles, so the result does not depend on how recently a
    // power was used.
    powers.cooldown.clear();
    powers.ToggleLamp();
    const Node* lampNode = Player().Owner().FindDescendant("Lampa");
    const Ref<Light> lamp = lampNode ? lampNode->Get<Light>() : nullptr;
    run.Check("Lampa se pali", powers.lampOn && lamp && lamp->IsEnabled() && lamp->type == LightType::Spot);

    const float battery = powers.lampBattery;
    co_await Seconds(1);
    run.Check("Lampa troši bateriju", powers.lampBattery < battery, Fixed(powers.lampBattery, 1) + "%");
    powers.cooldown.clear();
    powers.ToggleLamp();
    // The light found earlier must still exist and be merely disabled.
    run.Check("Lampa se gasi", !powers.lampOn && lamp && !lamp->IsEnabled());
}

}  // namespace mt::Script
