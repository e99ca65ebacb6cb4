/*
 * Pure arithmetic for stars, cooling, fines, offences and the size and pace of pursuits; it keeps
 * no state, so equal arguments give equal results.
 */
#include "game/activities/law/law_rules.h"

#include "engine/base/math.h"

namespace mt::LawRules {
namespace {

constexpr float HiddenCooling = 14;
constexpr float WatchedCooling = 0.3f;
constexpr float OpenCooling = 3.5f;

constexpr int BaseFine = 40;
constexpr int FinePerStar = 60;

constexpr float SpeedLimitKmh = 78;
constexpr float DrunkLimitKmh = 15;
constexpr float UnlicensedLimitKmh = 6;

constexpr int MostOfficers = 8;
constexpr int MostHuntersInGroup = 3;
constexpr int BountyPerHunter = 1500;
constexpr float BountyForFastestHunt = 3000;
constexpr int BountyForBountyHunters = 800;
constexpr int SeasonedLevel = 5;

}  // namespace

int StarsFor(float heat) {
    // Counts the thresholds that are not above the heat, so a threshold itself already earns its
    // star: 45 gives two, 44.9 gives one.
    return static_cast<int>(std::ranges::upper_bound(StarThresholds, heat) - StarThresholds.begin());
}

float HeatFor(int stars) {
    // The extra 1 keeps the star from fading at the first moment of cooling. Two stars give 46.
    return StarThresholds[Clamp(stars, 1, MaxStars) - 1] + 1;
}

float CoolingRate(bool seenByPolice, bool hidden) {
    // Being hidden outweighs being seen.
    return hidden ? HiddenCooling : seenByPolice ? WatchedCooling : OpenCooling;
}

int Fine(int stars) {
    return BaseFine + FinePerStar * stars;
}

std::vector<Offence> TrafficOffences(float kmh, bool drunk, bool mayDrive) {
    // The offences add up: drunk, unlicensed and at 80 km/h, a driver commits all three, and at 10
    // km/h only the last.
    std::vector<Offence> offences;
    if (kmh > SpeedLimitKmh) offences.push_back(Speeding);
    if (drunk && kmh > DrunkLimitKmh) offences.push_back(DrunkDriving);
    if (!mayDrive && kmh > UnlicensedLimitKmh) offences.push_back(UnlicensedDriving);
    return offences;
}

int OfficerLimit(int stars) {
    // Three stars allow 7; four would allow 9 and are cut to 8.
    return std::min(2 * stars + 1, MostOfficers);
}

float OfficerInterval(int stars) {
    return Lerp(5, 2, static_cast<float>(stars) / MaxStars);
}

int HunterCount(int bounty, int playerLevel) {
    // A bounty of 1500 at level 6 gives 1 + 1 + 1 = 3, the most there can be.
    return Clamp(1 + bounty / BountyPerHunter + (playerLevel > SeasonedLevel ? 1 : 0), 1, MostHuntersInGroup);
}

float HunterInterval(int bounty) {
    return Lerp(190, 70, static_cast<float>(bounty) / BountyForFastestHunt);
}

bool DrawsBountyHunters(int bounty, int playerLevel) {
    return bounty >= BountyForBountyHunters || playerLevel >= SeasonedLevel;
}

}  // namespace mt::LawRules
