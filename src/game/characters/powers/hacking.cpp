/*
 * Picks one thing in range for the player to hack, pays for it and draws a beam to it.
 * `ChooseHackTarget` returns a point together with a closure that does the deed, so `Powers::Hack`
 * treats antennas, guards, the generator and doors alike. `Hack` runs that closure at once, then
 * starts `HackBeam`, a routine that goes on by itself for under a second. Progress is kept in
 * `GameState` flags, which also keep a taken antenna from being chosen again.
 */
#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/graphics/ribbon.h"
#include "engine/scene/node.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/fire.h"
#include "game/characters/powers/powers.h"
#include "game/core/audio.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float AntennaRange = 16;  ///< Over the ground.
constexpr float EnemyRange = 16;
constexpr float GeneratorRange = 14;
constexpr float DoorRange = 12;
constexpr float StunSeconds = 4;

constexpr int BeamPoints = 12;
constexpr float BeamJitter = 0.15f;
constexpr float BeamSeconds = 0.8f;

/// Something in range: where the beam strikes it, and what that does.
struct HackTarget {
    Vec3 point;
    std::function<void()> hack;
};

void TakeAntenna(const Usable& antenna) {
    // Set before the count, so that the total includes this antenna: with one taken earlier, the
    // message reads 2/3.
    GameState::SetFlag(antenna.uid);
    const auto taken = std::ranges::count_if(std::array{"antena_1", "antena_2", "antena_3"}, GameState::Flag);
    GameState::Say(fmt::format("HAKER: antena preuzeta ({}/3).", taken));
    GameState::AddXp(25, "hakovana antena");
}

void JamEnemy(Enemy& enemy) {
    enemy.Stun(StunSeconds);
    GameState::Say("HAKER: stražarev komunikator i lampa su ometeni (4 s).");
}

void StartGenerator(Usable& generator, PlayerController& player) {
    generator.Interact(player);
    GameState::Say("HAKER: generator pokrenut na daljinu.");
}

void BreakLock(Door& door) {
    GameState::Flags.insert("otkljucano_" + door.uid);
    door.SetOpen(true);
    GameState::Say("HAKER: elektronska brava je probijena.");
    GameState::AddXp(15, "hakovanje");
}

// `range` shrinks to the distance of the best door so far. From 12 m, a door at 11 m is taken, one
// at 7 m replaces it, and one at 9 m is then passed over.
Door* NearestShutDoor(Vec3 from, float range) {
    Door* nearest = nullptr;
    for (Interactable& candidate : Interactable::All) {
        auto* door = dynamic_cast<Door*>(&candidate);
        if (!door || door->IsOpen() || !door->hackable || Distance(door->Position(), from) >= range) continue;
        nearest = door;
        range = Distance(door->Position(), from);
    }
    return nearest;
}

/// An antenna comes before a guard, a guard before the generator, and that before a door.
std::optional<HackTarget> ChooseHackTarget(PlayerController& player) {
    const Vec3 from = player.Position();
    // Measured over the ground, so an antenna's height does not count against its range.
    Usable* antenna = Interactable::Find<Usable>([&](const Usable& usable) {
        return usable.uid.starts_with("antena") && !GameState::Flag(usable.uid) &&
               FlatDistance(usable.Position(), from) < AntennaRange;
    });
    if (antenna) return HackTarget{Above(antenna->Position(), 6), [antenna] { TakeAntenna(*antenna); }};

    if (Enemy* enemy = Enemy::Nearest(from, EnemyRange))
        return HackTarget{Above(enemy->Position(), 1.6f), [enemy] { JamEnemy(*enemy); }};

    Usable* generator = Interactable::Find<Usable>([&](const Usable& usable) {
        return usable.uid == "generator" && Distance(usable.Position(), from) < GeneratorRange;
    });
    if (generator)
        return HackTarget{generator->Position(), [generator, &player] { StartGenerator(*generator, player); }};

    if (Door* door = NearestShutDoor(from, DoorRange))
        return HackTarget{Above(door->Position(), 1), [door] { BreakLock(*door); }};
    return {};
}

// Two exact ends with ten shaken points between them, the first at 1/11 of the way. The ends stay
// unshaken, so the beam keeps touching both caster and target.
std::vector<Vec3> CracklingLine(Vec3 from, Vec3 to) {
    std::vector<Vec3> points{from};
    for (int i = 1; i < BeamPoints - 1; ++i) {
        points.push_back(Lerp(from, to, i / (BeamPoints - 1.0f)) + Random::InSphere() * BeamJitter);
    }
    points.push_back(to);
    return points;
}

}  // namespace

void Powers::Hack() {
    // Chosen before paying: with nothing in range, neither energy nor cooldown is spent.
    const std::optional<HackTarget> target = ChooseHackTarget(*p);
    if (!target) return GameState::Say("HAKER: nema uređaja u dometu.");
    if (!Spend("haker")) return;
    target->hack();
    Run(HackBeam(target->point));
    Audio::Play3D("uzbuna", Position(), 0.4f, 2.2f);
}

// `target` is taken by value, because the routine outlives the local `HackTarget` in `Hack`.
Routine Powers::HackBeam(Vec3 target) {
    Node& node = Node::Create("HakerZraka", target);
    node.Add<Light>(LightSettings{.color = {0.2f, 0.9f, 1}, .intensity = 6, .range = 5});
    const Ref<LineRenderer> beam = node.Add<LineRenderer>(RibbonStyle{
        .material = FlameMaterial(), .width = 0.03f, .startColor = {0.2f, 1, 0.9f}, .endColor = {0.2f, 0.6f, 1}});
    // Counted in real time, so slow motion does not stretch the beam. The near end follows the
    // player each frame, while the far end stays where the target stood.
    for (float shown = 0; shown < BeamSeconds; shown += Clock::RealDelta()) {
        beam->points = CracklingLine(Owner().ToWorld({0.3f, 1.3f, 0}), target);
        co_await NextFrame();
    }
    beam->Owner().Destroy();
}

}  // namespace mt
