/*
 * Keeps the wanted level: reports and escalations raise the heat, Tick cools it, and Stars is
 * always worked out from it afresh. StarsChanged tells listeners when the number of stars moves;
 * Reset alone drops the heat without raising it. The bounty lives apart, as text among the saved
 * decisions, and grows with each star gained. Blows from officers fill a separate arrest meter,
 * which leads to Arrest when it is full.
 */
#include "game/activities/law/law.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/activities/law/law_rules.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"
#include "game/places/interiors/poi.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr const char* BountyKey = "tjeralica";

constexpr Rect HubTown = Rect::Between({-70, -176}, {70, -46});
constexpr float TownMargin = 1.1f;
constexpr float WitnessRange = 70;
constexpr float UnwitnessedChance = 0.35f;
constexpr double RepeatMessageSeconds = 6;

// Three hits make 1.02, just over the 1 that means arrest. The meter fades by 0.25 a second, so
// after 0.08 seconds of fading a fourth hit is needed.
constexpr float ArrestPerHit = 0.34f;
constexpr float ArrestFadePerSecond = 0.25f;
constexpr float ReleaseHealthShare = 0.4f;
constexpr int GraveStars = 3;

struct KillReward {
    int money;
    int bountyRelief;
};
constexpr KillReward ForBountyHunter{.money = 120, .bountyRelief = 60};
constexpr KillReward ForMercenary{.money = 40, .bountyRelief = 20};

float arrestMeter = 0;
std::string lastCrime;
double lastMessageTime = 0;

bool IsLivingOfficer(const Enemy& enemy) {
    return enemy.police && !enemy.IsDead();
}

bool IsWitnessed(Vec3 position) {
    const auto watches = [&](const Enemy& enemy) {
        return IsLivingOfficer(enemy) && Distance(enemy.Position(), position) < WitnessRange;
    };
    // The cheap certainties come first; the 35 percent roll is made only outside a settlement with
    // no living officer within 70.
    return Law::InSettlement(position) || Enemy::All.Find(watches) || Random::Chance(UnwitnessedChance);
}

void Announce(std::string_view crime) {
    // The time is noted only when something is said, so an offence that goes on is announced again
    // after six seconds, while a different one is announced at once.
    if (crime == lastCrime && Clock::PreciseTime() - lastMessageTime <= RepeatMessageSeconds) return;
    lastCrime = crime;
    lastMessageTime = Clock::PreciseTime();
    GameState::Say(fmt::format("POLICIJA: {}!", crime));
}

// Adds to the bounty for stars gained, not for heat. Going from 40 to 70 passes the threshold of
// 45, which is one star and 80 KM; from 0 straight to three stars costs 240. The bounty is written
// before the event, so listeners already see the new sum.
void RaiseHeatTo(float heat) {
    const int before = Law::Stars();
    Law::Heat = std::min(heat, LawRules::MaxHeat);
    const int gained = Law::Stars() - before;
    if (gained <= 0) return;
    Law::SetBounty(Law::Bounty() + gained * LawRules::BountyPerStar);
    Law::StarsChanged.Raise(Law::Stars());
}

void ReleaseAtNearestStation(PlayerController& player) {
    const std::optional<Poi::Item> station = Poi::Nearest(PlaceKind::Policija, player.Position());
    if (!station) return;
    Interior::Exit(player);
    if (OpenWorld::I) OpenWorld::I->Prewarm(station->pos);
    player.Teleport(Above(station->pos, 0.2f), player.Yaw());
}

}  // namespace

int Law::Stars() {
    return LawRules::StarsFor(Heat);
}

int Law::Bounty() {
    // A missing entry or text that is no number counts as 0, and a stored value outside the range
    // is pulled back into it.
    const auto stored = GameState::Decisions.find(BountyKey);
    if (stored == GameState::Decisions.end()) return 0;
    return Clamp(Text::ParseInt(stored->second).value_or(0), 0, LawRules::MaxBounty);
}

void Law::SetBounty(int bounty) {
    GameState::Decisions[BountyKey] = std::to_string(Clamp(bounty, 0, LawRules::MaxBounty));
}

bool Law::InSettlement(Vec3 position) {
    if (Landscape::InHub(position)) return HubTown.Contains(ToGround(position));
    return OpenWorld::I && OpenWorld::I->TownAt(position, TownMargin);
}

void Law::Report(std::string_view what, float heat, Vec3 position) {
    if (!Enabled || !IsWitnessed(position)) return;
    Announce(what);
    RaiseHeatTo(Heat + heat);
}

void Law::Escalate(int minStars) {
    // Asking for three stars gives a heat of 91; a player who already has more keeps it.
    RaiseHeatTo(std::max(Heat, LawRules::HeatFor(minStars)));
}

void Law::Clear(std::string_view message) {
    const bool hadHeat = Heat > 0;
    Heat = 0;
    arrestMeter = 0;
    // Raised for any heat at all, even for less than the first star needs.
    if (hadHeat) StarsChanged.Raise(0);
    if (!message.empty()) GameState::Say(std::string(message));
}

void Law::Reset() {
    Heat = 0;
    arrestMeter = 0;
    lastCrime.clear();
}

void Law::Tick(float dt, bool seenByPolice, bool hidden) {
    if (Heat <= 0) return;
    const int before = Stars();
    arrestMeter = MoveTowards(arrestMeter, 0, ArrestFadePerSecond * dt);
    Heat = MoveTowards(Heat, 0, LawRules::CoolingRate(seenByPolice, hidden) * dt);
    // Cooling within one star stays silent, so listeners hear only of real changes.
    if (Stars() == before) return;
    if (Stars() == 0) GameState::Say("Policija je izgubila trag. Potraga je gotova.");
    StarsChanged.Raise(Stars());
}

void Law::OfficerHit(const Enemy& officer) {
    PlayerController* player = GameController::Player();
    if (!player || player->dead) return;
    player->TakeDamage(officer.damage, officer.Position());
    arrestMeter += ArrestPerHit;
    if (arrestMeter >= 1) Arrest(*player);
}

void Law::Arrest(PlayerController& player) {
    // Read before Clear brings the heat to zero, because the fine and the closing message depend
    // on it. Three stars cost 220 KM, but a player with 150 pays just 150.
    const int stars = Stars();
    const int fine = std::min(GameState::Money, LawRules::Fine(stars));
    if (fine > 0) GameState::SpendMoney(fine);
    if (player.driving) player.driving->Exit();
    // Fills health up to 40 percent and never lowers it: with a maximum of 100, a health of 25
    // gains 15 and one of 60 gains nothing.
    GameState::Heal(std::max(0.0f, ReleaseHealthShare * GameState::MaxHealth() - GameState::Health));
    Clear();
    for (Enemy& enemy : Enemy::All) {
        // Clear has already made LawRunner stand its officers down, which lets them linger for
        // some seconds. Here the temporary ones go without that wait, and permanent officers stay.
        if (IsLivingOfficer(enemy) && enemy.isTemp) enemy.Owner().Destroy();
    }
    ReleaseAtNearestStation(player);
    GameState::Say(fmt::format("UHAPŠEN! Kazna {} KM{}. Pušten si — drži se zakona.", fine,
                               stars >= GraveStars ? " (teški prekršaj)" : ""));
}

void Law::HunterKilled(const Enemy& hunter) {
    const KillReward& reward = hunter.kind == "Lovac na glave" ? ForBountyHunter : ForMercenary;
    GameState::AddMoney(reward.money, "nagrada za plaćenika");
    if (Bounty() > 0) SetBounty(Bounty() - reward.bountyRelief);
}

}  // namespace mt
