/*
 * Turns the state in Law into people who come after the player. Update runs the drunkenness timer
 * and Security every frame, and everything else twice a second through Tick. Tick first reports
 * driving offences, then drops enemies who are gone, lets Law cool, and finally sends officers,
 * cars and hunters according to the result. The two lists hold the officers and hunters spawned
 * here; when the stars reach zero, an event from Law empties the list of officers.
 */
#include "game/activities/law/law_runner.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/law/arrival_points.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_rules.h"
#include "game/activities/law/police_car.h"
#include "game/activities/law/security.h"
#include "game/activities/law/wanted_overlay.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"

namespace mt {
namespace {

constexpr float TickSeconds = 0.5f;

constexpr float WatchRange = 28;
constexpr float OfficerDistanceInTown = 32;
constexpr float OfficerDistanceOutside = 42;
constexpr float StandDownSeconds = 10;

constexpr int CarStars = 3;
constexpr int CarCrew = 2;
constexpr float CarDistance = 80;
constexpr float CarInterval = 30;

constexpr size_t MostHunters = 4;
constexpr float BountyHunterChance = 0.3f;
constexpr float ShakenOffDistance = 160;
constexpr int LeastPriceOnHead = 300;
constexpr std::array HunterNames{"Rade", "Zlatan", "Džemo", "Bobo", "Sulejman", "Vlado"};

// The null test must come first, as the other two look into the enemy.
bool IsGone(const Ref<Enemy>& enemy) {
    return !enemy || enemy->IsDestroyed() || enemy->IsDead();
}

// Once that quest is finished, hunters come even without a bounty.
bool IsHunted() {
    return Law::Bounty() > 0 || GameState::GetQuest("glavna_1") == QuestState::Zavrsena;
}

}  // namespace

Enemy& LawRunner::SpawnEnemy(std::string_view type, Vec3 position, std::string_view title) {
    // Counts on for as long as the program runs, so no two enemies spawned here share a uid.
    static int spawned = 0;
    const std::string uid = fmt::format("dyn{}", ++spawned);
    Enemy& enemy = GameController::LevelRoot().AddChild(fmt::format("{}_{}", type, uid), position).Add<Enemy>();
    enemy.uid = uid;
    enemy.isTemp = true;
    enemy.title = title;
    return enemy.Configure(type);
}

Enemy& LawRunner::SpawnOfficer(Vec3 position) {
    Enemy& officer = SpawnEnemy("Policajac", position, "POLICAJAC");
    _cops.emplace_back(officer);
    if (const PlayerController* player = GameController::Player()) officer.Alert(player->Position());
    return officer;
}

void LawRunner::SpawnHunters(Vec3 around, int bounty) {
    // Rolled once for the whole group, not for each hunter.
    const bool leaderWanted =
        LawRules::DrawsBountyHunters(bounty, GameState::Level) && Random::Chance(BountyHunterChance);
    bool leaderCame = false;
    int spawned = 0;
    // Survivors of earlier groups count too: with three alive, a group of three brings only one
    // more. A failed search for ground uses up its turn, so a group can also turn out smaller.
    for (int i = 0; i < LawRules::HunterCount(bounty, GameState::Level) && _hunters.size() < MostHunters; ++i) {
        const std::optional<Vec3> feet = FindHiddenGround(around, Random::Range(36, 52));
        if (!feet) continue;
        // Only the first turn can bring the leader. If it finds no ground, the group comes without
        // one, and leaderCame then selects the ordinary message.
        const bool leads = leaderWanted && i == 0;
        Enemy& hunter =
            leads ? SpawnEnemy("Lovac na glave", *feet, fmt::format("LOVAC NA GLAVE {}", Random::Pick(HunterNames)))
                  : SpawnEnemy("Plaćenik", *feet, "PLAĆENIK");
        _hunters.emplace_back(hunter);
        hunter.Alert(around);
        leaderCame |= leads;
        ++spawned;
    }
    if (leaderCame) {
        GameState::Say(fmt::format("LOVAC NA GLAVE te je pronašao! Tjeralica: {} KM.", bounty));
    } else if (spawned > 0) {
        GameState::Say(fmt::format("Plaćenici su te pronašli! ({}) — tjeralica na tebe: {} KM.", spawned,
                                   std::max(bounty, LeastPriceOnHead)));
    }
}

void LawRunner::OnAdded() {
    Law::Reset();
    // This wait runs down in SendHunters, so only while the player is hunted and outdoors.
    _nextHunters = Random::Range(70, 130);
    Owner().AddChild("Zakon").Add<WantedOverlay>();
    Listen(Law::StarsChanged, [this](int stars) {
        if (stars == 0) CallOffOfficers();
    });
}

void LawRunner::Update() {
    Law::Drunk = MoveTowards(Law::Drunk, 0, Clock::Delta());
    const PlayerController* player = GameController::Player();
    if (!player || player->dead) return;
    Security::Tick();
    _nextTick -= Clock::Delta();
    if (_nextTick > 0) return;
    _nextTick = TickSeconds;
    Tick(*player);
}

void LawRunner::Tick(const PlayerController& player) {
    const Vec3 position = player.Position();
    WatchTraffic(player);
    // The steps below use the entries of both lists without testing them, so the gone ones must be
    // removed first.
    std::erase_if(_cops, IsGone);
    std::erase_if(_hunters, IsGone);
    // Indoors the heat still cools, at the hidden rate, but nobody is sent.
    Law::Tick(TickSeconds, IsWatched(position), Interior::Inside);
    if (Interior::Inside) return;

    if (const int stars = Law::Stars(); stars > 0) {
        SendOfficers(position, stars);
        SendCar(position, stars);
        if (stars >= LawRules::ManhuntStars) RouseIdleOfficers(position);
    }
    if (IsHunted()) SendHunters(position);
}

void LawRunner::WatchTraffic(const PlayerController& player) {
    // Must be worked out before the early return. A car entered in the countryside is then no
    // longer new when it reaches a town, and is not reported as stolen there.
    const bool justGotIn = std::exchange(_lastVehicle, player.driving) != player.driving;
    const Drivable* vehicle = player.driving.Get();
    if (!vehicle || !Law::InSettlement(player.Position())) return;

    const auto report = [&](LawRules::Offence offence) { Law::Report(offence.what, offence.heat, player.Position()); };
    const bool onExam = Autoskola::IsExamCar(*vehicle);
    // During a goods job any car may be taken, as that job asks for one.
    const bool mayTake = onExam || !VehicleIdentity::IsSomebodyElses(vehicle->index) || Jobs::IsActive(JobType::Vozac);
    if (justGotIn && !mayTake) report(LawRules::CarTheft);
    const bool mayDrive = onExam || Autoskola::Licensed();
    // Reported anew on every tick: speeding adds 3.5 each time, or 7 a second, against the 3.5 a
    // second that open cooling takes away.
    std::ranges::for_each(LawRules::TrafficOffences(vehicle->Kmh(), Law::Drunk > 0, mayDrive), report);
}

bool LawRunner::IsWatched(Vec3 position) const {
    return std::ranges::any_of(_cops, [&](const Ref<Enemy>& officer) {
        return officer->state != Enemy::S::Patrola && Distance(officer->Position(), position) < WatchRange;
    });
}

void LawRunner::SendOfficers(Vec3 position, int stars) {
    _nextOfficer -= TickSeconds;
    // The timer keeps running while the limit is reached, so a fallen officer can be replaced at
    // once.
    if (_nextOfficer > 0 || std::ssize(_cops) >= LawRules::OfficerLimit(stars)) return;
    const auto feet =
        FindHiddenGround(position, Law::InSettlement(position) ? OfficerDistanceInTown : OfficerDistanceOutside);
    if (!feet) return;
    SpawnOfficer(*feet);
    // Set only after a success; a search that finds no place is repeated on the next tick.
    _nextOfficer = LawRules::OfficerInterval(stars);
    // Sounds when he is the only one, not for those who join him.
    if (_cops.size() == 1) Audio::Play("uzbuna", 0.7f);
}

void LawRunner::SendCar(Vec3 position, int stars) {
    _nextCar -= TickSeconds;
    // Allows two more than the limit for officers: at three stars a car still comes with 8 listed,
    // but not with 9.
    if (_nextCar > 0 || stars < CarStars || std::ssize(_cops) >= LawRules::OfficerLimit(stars) + CarCrew) return;
    const std::optional<Vec3> start = FindGround(position, CarDistance);
    if (!start) return;
    PoliceCar::Spawn(*start, *this);
    _nextCar = CarInterval;
}

void LawRunner::RouseIdleOfficers(Vec3 position) {
    for (const Ref<Enemy>& officer : _cops) {
        if (officer->state == Enemy::S::Patrola) officer->Alert(position);
    }
}

void LawRunner::SendHunters(Vec3 position) {
    _nextHunters -= TickSeconds;
    if (_nextHunters <= 0) {
        // The timer starts again even if nobody finds a place to appear. Without a bounty the mean
        // is 190 seconds, so the wait is 152 to 228.
        _nextHunters = Random::Range(0.8f, 1.2f) * LawRules::HunterInterval(Law::Bounty());
        SpawnHunters(position, Law::Bounty());
    }
    for (const Ref<Enemy>& hunter : _hunters) {
        // The entry stays listed for now; the next tick drops it through IsGone.
        if (Distance(hunter->Position(), position) > ShakenOffDistance) hunter->Owner().Destroy();
    }
}

void LawRunner::CallOffOfficers() {
    // Emptying the list first means that officers who are standing down no longer count as
    // watching or towards the limit in a new pursuit. The event can also come between two ticks,
    // before gone officers are removed, hence the test.
    for (const Ref<Enemy>& officer : std::exchange(_cops, {})) {
        if (IsGone(officer)) continue;
        officer->LoseTarget();
        officer->Owner().DestroyAfter(StandDownSeconds);
    }
}

}  // namespace mt
