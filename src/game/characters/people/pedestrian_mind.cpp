/*
 * Decides what a pedestrian does in a frame. Think asks about the car, then danger, then the
 * player, and the reactions go through SetMode, which keeps pose, tripod and movement in step with
 * _m. Without a threat the timer runs down and FollowMode moves on: waiting leads to Wander,
 * walking to Arrive, and that back to waiting or to a dance. Bang leaves a static position and
 * time that FindDanger reads for the whole crowd.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"
#include "game/activities/law/law.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/open_ground.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"

namespace mt {
namespace {

constexpr std::string_view Fear[] = {"Upomoć!", "Bježite!", "Jao, šta je ovo?!", "Sklanjajte se!", "Mama mia!"};
constexpr std::string_view InfluencerFilm[] = {
    "Ovo snimam, ovo ide viralno!",
    "Ekipa, gledate li ovo?!",
    "Uživo smo, ljudi!",
};
constexpr std::string_view VlogLines[] = {
    "Ćao ekipa, danas istražujemo grad!",
    "Ne zaboravite se pretplatiti!",
    "Pogledajte ovaj pogled!",
};
constexpr std::string_view DanceLines[] = {
    "Novi trend! 3, 2, 1…",
    "Ovaj ples je sad hit!",
    "Snimam, ne gledaj u kameru!",
};

constexpr float KnockSpeed = 5;
constexpr float RecklessSpeed = 12;
constexpr float KnockHeat = 45;
constexpr float KnockRange = 2.1f;
constexpr float KnockThrow = 1.2f;
constexpr float LyingSeconds = 4;
constexpr float ThreatSpeed = 3;
constexpr float ThreatRange = 10;
// Cosine of the danger cone's half-angle, about 57 degrees to either side of the car's travel.
constexpr float ThreatCos = 0.55f;
constexpr float DodgeDistance = 4;
constexpr float DodgeSpeed = 4.5f;

constexpr float BangSeconds = 6;
constexpr float BangRange = 25;
constexpr float FightRange = 14;
constexpr float SafeFilmingDistance = 7;
constexpr float FleeDistance = 9;
constexpr float FleeSpeed = 4.3f;
constexpr float ShoutChancePerFrame = 0.01f;

constexpr float NoticeRange = 9;
constexpr float NoticeGap = 45;
constexpr float FilmingSeconds = 5;
constexpr float TurnRate = 6;

constexpr float WanderRange = 22;
constexpr float StarWanderRange = 8;
constexpr float StarSpeed = 0.95f;
constexpr float DeepestBelowHome = 6;
constexpr float HighestAboveHome = 0.8f;  ///< Keeps them off roofs and crates.
constexpr float ArrivalDistance = 0.6f;
constexpr float TripodDistance = 1.8f;
constexpr float SoloDanceSeconds = 9;

}  // namespace

void Pedestrian::Bang(Vec3 point) {
    LastBang = point;
    LastBangTime = Clock::PreciseTime();
}

void Pedestrian::Hold(float seconds) {
    SetMode(M::Cekanje, seconds);
}

void Pedestrian::StartDance(float seconds) {
    if (!_props.HasTripod()) return;
    const Vec3 ahead = Position() + Owner().Forward() * TripodDistance;
    _tripodPos = Navigation::Nearest(ahead, 1).value_or(ahead);
    _props.SetUpTripod(_tripodPos);
    SetMode(M::Ples, seconds);
    Say(Random::Pick(DanceLines), 3.5f);
}

void Pedestrian::SetMode(M mode, float seconds) {
    // Danger reactions set the same mode again in successive frames, so SetDead is called just
    // when Pao is entered or left.
    if (KnockedDown() != (mode == M::Pao)) anim->SetDead(mode == M::Pao);
    if (mode != M::Ples) _props.PackTripod();
    if (mode != M::Hodanje && mode != M::Bijeg) Stop();
    _m = mode;
    _timer = seconds;
}

void Pedestrian::Think(float dt) {
    if (!KnockedDown()) {
        if (player && player->driving && ReactToCar(*player->driving)) return;
        if (const auto danger = FindDanger()) return ReactToDanger(*danger);
        // The danger has just passed. Both modes carry a zero timer, so without this pause
        // FollowMode would start a stroll at once.
        if (Fleeing() || _m == M::SnimaOpasnost) Hold(Random::Range(1, 3));
        NoticePlayer();
    }
    _timer -= dt;
    FollowMode();
}

bool Pedestrian::ReactToCar(const Drivable& car) {
    const Vec3 fromCar = Flat(Position() - car.Position());
    const float speed = std::abs(car.Speed());
    // Tested before the cone, so a car this close and this fast knocks him down whatever its
    // heading.
    if (speed > KnockSpeed && Length(fromCar) < KnockRange) {
        KnockDown(Normalized(fromCar), speed);
        return true;
    }

    const Vec3 forward = car.Owner().Forward();
    // Sign turns the cone round for a reversing car.
    const bool inItsWay = Dot(Normalized(fromCar), forward * Sign(car.Speed())) > ThreatCos;
    if (speed <= ThreatSpeed || Length(fromCar) >= ThreatRange || !inItsWay) return false;
    const Vec3 side = Normalized(Cross(Axis::Up, forward));
    // He dodges to the side he already stands on. With the car facing +z and fromCar at (1, 0, 5),
    // side is +x, the dot product is positive and the goal lies 4 toward +x.
    RunTo(Position() + side * Sign(Dot(side, fromCar)) * DodgeDistance, 3, DodgeSpeed);
    Shout(Random::Pick(Fear));
    return true;
}

void Pedestrian::KnockDown(Vec3 away, float speed) {
    SetMode(M::Pao, LyingSeconds);
    Law::Report(speed > RecklessSpeed ? "Udario si pješaka velikom brzinom" : "Udario si pješaka", KnockHeat,
                Position());
    if (agent->IsOnMesh()) agent->Warp(Position() + away * KnockThrow);
    Shout("Ej! Pazi kako voziš!!");
}

std::optional<Vec3> Pedestrian::FindDanger() const {
    // A recent bang outranks a fight, and among the enemies the first in range is taken, not the
    // nearest. LastBangTime starts at minus infinity, so this test fails until something has
    // exploded.
    if (Clock::PreciseTime() - LastBangTime < BangSeconds && Distance(LastBang, Position()) < BangRange)
        return LastBang;
    for (const Enemy& enemy : Enemy::All) {
        if (enemy.IsFighting() && Distance(enemy.Position(), Position()) < FightRange) return enemy.Position();
    }
    return std::nullopt;
}

void Pedestrian::ReactToDanger(Vec3 danger) {
    if (IsInfluencer() && Distance(danger, Position()) > SafeFilmingDistance) {
        SetMode(M::SnimaOpasnost);
        FaceTowards(danger, 8);
        _filmTarget = Above(danger, 1);
        // This runs in each frame of the danger, hence the small chance: at 60 frames a second it
        // comes up within one second about 45 percent of the time.
        if (Random::Chance(ShoutChancePerFrame)) Shout(Random::Pick(InfluencerFilm));
        return;
    }
    const Vec3 offset = Flat(Position() - danger);
    // Within 0.1 of the danger the offset gives no usable direction, so he runs the way he faces.
    const Vec3 away = LengthSquared(offset) < 0.01f ? Owner().Forward() : Normalized(offset);
    RunTo(Position() + away * FleeDistance, 5, FleeSpeed);
    if (Random::Chance(ShoutChancePerFrame)) Shout(Random::Pick(Fear));
}

void Pedestrian::RunTo(Vec3 point, float slack, float speed) {
    SetMode(M::Bijeg);
    // Without a mesh point within slack the mode has still changed, but no new destination is
    // given.
    if (const auto refuge = Navigation::Nearest(point, slack)) MoveTo(*refuge, speed);
}

void Pedestrian::NoticePlayer() {
    if (!IsInfluencer() || vip || _noticeCd > 0 || Dancing() || _m == M::Razgovor) return;
    if (!player || player->driving || Powers::Invisible()) return;
    if (Distance(player->Position(), Position()) >= NoticeRange) return;
    SetMode(M::SnimaIgraca, FilmingSeconds);
    // The gap counts from the start of filming, so about 40 of the 45 seconds remain when it ends.
    // It has to stay longer than FilmingSeconds, or the filming would keep restarting.
    _noticeCd = NoticeGap;
    Shout(kind == Kind::Jutjuber ? "Jao, pa to je ZIRKO! Snimam!" : "OMG, ZIRKO! Ovo ide na moj profil!");
}

void Pedestrian::FollowMode() {
    const bool timeIsUp = _timer <= 0;
    switch (_m) {
        case M::Hodanje:
            if (agent->RemainingDistance() < ArrivalDistance) Arrive();
            break;
        case M::SnimaIgraca:
        case M::Razgovor:
            if (player) {
                FaceTowards(player->Position(), TurnRate);
                _filmTarget = Above(player->Position(), player->Anim->model ? 1.4f : 1);
            }
            if (timeIsUp) Hold(1);
            break;
        case M::Ples:
            FaceTowards(_tripodPos, TurnRate);
            if (!timeIsUp) break;
            Hold(1.5f);
            Say("Hvala što gledate! ♥", 2.5f);
            break;
        case M::Pao:
            if (!timeIsUp) break;
            Hold(1);
            Say("Uh… sve me boli.", 2.5f);
            break;
        default:
            // In practice this is Cekanje, since Think has already returned from running and
            // danger filming or turned them into a Hold.
            if (timeIsUp) Wander();
    }
}

void Pedestrian::Wander() {
    const auto goal = OpenGroundNear(ScatterAround(home, vip ? StarWanderRange : WanderRange), 3);
    // With home at height 10, goals above 4 and below 10.8 pass. A missing or rejected goal costs
    // half a second of waiting before Wander tries another.
    if (!goal || goal->y <= home.y - DeepestBelowHome || goal->y >= home.y + HighestAboveHome) return Hold(0.5f);
    SetMode(M::Hodanje);
    MoveTo(*goal, vip ? StarSpeed : Random::Range(1.05f, 1.45f));
}

void Pedestrian::Arrive() {
    // The wait comes first because StartDance replaces it; in the other order Hold would pack the
    // tripod at once.
    Hold(Random::Range(1, 5));
    if (kind == Kind::Tiktoker && Random::Chance(0.5f)) StartDance(SoloDanceSeconds);
    if (kind == Kind::Jutjuber && Random::Chance(0.4f)) Say(Random::Pick(VlogLines), 3.5f);
}

}  // namespace mt
