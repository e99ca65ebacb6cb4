#include "engine/base/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/activities/law/hired_guard.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_runner.h"
#include "game/activities/law/security.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/interior.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

using Enemies = std::vector<Ref<Enemy>>;

Enemies Living(bool Enemy::*role) {
    return InScene<Enemy>([role](const Enemy& enemy) { return enemy.*role && !enemy.IsDead(); });
}

/// 0 for nobody.
float DistanceToNearest(const Enemies& enemies) {
    float nearest = Infinity;
    for (const Ref<Enemy>& enemy : enemies) nearest = enemy ? std::min(nearest, DistanceTo(*enemy)) : nearest;
    return nearest == Infinity ? 0 : nearest;
}

/// How far he has to go to reach the player: along the navigation mesh when he walks on it, for a wall may stand
/// between them, and straight when he roams off it.
float WalkTo(const Enemy& hunter) {
    const NavPath path = hunter.agent && hunter.agent->IsOnMesh()
                             ? Navigation::FindPath(hunter.Position(), Player().Position())
                             : NavPath();
    if (!path.complete) return DistanceTo(hunter);
    float length = 0;
    for (size_t corner = 1; corner < path.corners.size(); ++corner) {
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    }
    return length;
}

/// Infinity for one who is gone.
std::vector<float> Walks(const Enemies& hunters) {
    std::vector<float> walks;
    for (const Ref<Enemy>& hunter : hunters) walks.push_back(hunter ? WalkTo(*hunter) : Infinity);
    return walks;
}

/// Of those who give chase, the one who has come nearest since; each is measured against himself, for one of them may
/// be stuck where he stands. Empty for none.
std::optional<size_t> Closest(const Enemies& hunters, const std::vector<float>& before,
                              const std::vector<float>& after) {
    std::optional<size_t> closest;
    float mostGained = 0;
    for (size_t i = 0; i < hunters.size(); ++i) {
        if (!hunters[i] || !hunters[i]->IsFighting() || before[i] - after[i] <= mostGained) continue;
        closest = i;
        mostGained = before[i] - after[i];
    }
    return closest;
}

/// From where the guards are hired to where the player goes without them, in the compound, on open ground.
struct Errand {
    Vec3 from;
    Vec3 to;
};

/// Hired guards leave the player to fight anyone within 18 m of him; on this errand nobody is near either end.
std::optional<Errand> QuietErrand() {
    constexpr float Quiet = 25;
    constexpr Errand Errands[] = {{{-12, 0.1f, 0}, {8, 0.1f, 2}}, {{0, 0.1f, 6}, {22.5f, 0.1f, 2.5f}}};
    const auto isQuiet = [](Vec3 place) {
        return !Enemy::Nearest(place, Quiet, [](const Enemy& enemy) { return !enemy.police; });
    };
    const auto quiet =
        std::ranges::find_if(Errands, [&](const Errand& errand) { return isQuiet(errand.from) && isQuiet(errand.to); });
    return quiet != std::end(Errands) ? std::optional(*quiet) : std::nullopt;
}

}  // namespace

Routine GetArrested(PlaytestRunner& run) {
    RestoreHealth();
    Law::Reset();
    Law::Report("Test prekršaj", 100, Player().Position());
    run.Check("Policija: prekršaj diže zvjezdice (potraga)", Law::Stars() > 2,
              fmt::format("{} zvjezdice", Law::Stars()));
    co_await Seconds(8);

    const Enemies officers = Living(&Enemy::police);
    if (run.Check("Policija: policajci dolaze", !officers.empty(), fmt::format("{} policajaca", officers.size()))) {
        RestoreHealth();
        const float distance = DistanceToNearest(officers);
        run.Check("Policija: policajci su blizu i progone", distance < 60 || Law::Stars() == 0,
                  Text::Fixed(distance, 0) + " m");
        for (int blow = 0; blow < 3; ++blow) Law::OfficerHit(*officers.front());
        co_await Frames(3);
        run.Check("Policija: hapšenje završava potragu", Law::Stars() == 0);
    }
    Law::Clear();
}

Routine GetHunted(PlaytestRunner& run) {
    LawRunner* runner = Scene::Find<LawRunner>();
    if (!runner) co_return;
    runner->SpawnHunters(Player().Position(), 900);
    co_await Seconds(1);
    const Enemies hunters = Living(&Enemy::hunter);
    const bool roam = std::ranges::all_of(hunters, [](const Ref<Enemy>& hunter) { return hunter->freeMove; });
    run.Check("Plaćenici: pojavljuju se i love igrača", !hunters.empty() && roam,
              fmt::format("{} plaćenika", hunters.size()));

    RestoreHealth();
    const std::vector<float> before = Walks(hunters);
    co_await Seconds(4);
    RestoreHealth();
    const std::vector<float> after = Walks(hunters);
    const std::optional<size_t> closest = Closest(hunters, before, after);
    const size_t shown = closest.value_or(0);
    run.Check("Plaćenici: kreću prema igraču", closest.has_value(),
              shown < hunters.size()
                  ? fmt::format("{} → {} m hoda", Text::Fixed(before[shown], 0), Text::Fixed(after[shown], 0))
                  : "nema ih");
    for (const Ref<Enemy>& hunter : hunters) {
        if (hunter) hunter->TakeDamage(Overkill, Player().Position());
    }
    co_await Seconds(0.5f);
}

Routine HireGuards(PlaytestRunner& run) {
    const std::optional<Errand> errand = QuietErrand();
    if (errand) co_await Teleport(errand->from);
    GameState::AddMoney(600);
    Security::Hire(Player(), 2, 10, 220);
    if (errand) {
        co_await Seconds(1);
        co_await Teleport(errand->to);
    }
    co_await Seconds(4);
    float farthest = 0;
    for (const Ref<HiredGuard>& guard : InScene<HiredGuard>()) farthest = std::max(farthest, DistanceTo(*guard));
    run.Check("Osiguranje: čuvari te prate", Security::Count() == 2 && farthest < 14,
              fmt::format("{} čuvara, najdalji {} m", Security::Count(), Text::Fixed(farthest, 1)));
    Security::DismissAll();
}

Routine VisitServices(PlaytestRunner& run) {
    static constexpr std::array Kinds{PlaceKind::Hotel, PlaceKind::Policija, PlaceKind::Agencija};
    for (const PlaceKind kind : Kinds) {
        Interior::Enter(kind, fmt::format("Test {}", NameOf(kind)), 77, Player().Position(), 0, Player());
        co_await Seconds(1);
        // The job givers of the streets are clerks too, and come first.
        const Clerk* staff =
            Interactable::Find<Clerk>([](const Clerk& clerk) { return !clerk.title.empty() && IsIndoors(clerk); });
        run.Check(fmt::format("Zgrada {}: unutrašnjost i osoblje", NameOf(kind)), Interior::Inside && staff,
                  staff ? staff->title : "nema osoblja");
        Interior::Exit(Player());
        co_await Seconds(0.5f);
    }
}

}  // namespace mt::Script
