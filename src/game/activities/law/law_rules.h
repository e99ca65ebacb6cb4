#pragma once

#include <array>
#include <string_view>
#include <vector>

/// The law's arithmetic, apart from the world in which it is applied.
namespace mt::LawRules {

inline constexpr std::array<float, 5> StarThresholds{15, 45, 90, 150, 230};
inline constexpr int MaxStars = StarThresholds.size();
/// From here on every officer knows where the player is.
inline constexpr int ManhuntStars = 2;
inline constexpr float MaxHeat = 300;
inline constexpr int MaxBounty = 9000;
inline constexpr int BountyPerStar = 80;

struct Offence {
    std::string_view what;
    float heat;
};

inline constexpr Offence CarTheft{"Krađa automobila", 30};
inline constexpr Offence Speeding{"Prebrza vožnja", 3.5f};
inline constexpr Offence DrunkDriving{"Vožnja pod gutljajem", 4};
inline constexpr Offence UnlicensedDriving{"Vožnja bez vozačke dozvole", 2.5f};

int StarsFor(float heat);
/// Just enough heat for that many stars, taken as 1 to 5.
float HeatFor(int stars);
/// Heat lost in a second.
float CoolingRate(bool seenByPolice, bool hidden);
int Fine(int stars);

/// What a driver in a settlement is doing wrong at that speed.
std::vector<Offence> TrafficOffences(float kmh, bool drunk, bool mayDrive);

/// How many officers may be on foot at once, and the seconds between two arrivals.
int OfficerLimit(int stars);
float OfficerInterval(int stars);

/// How many hired killers come together, and the mean seconds between two groups.
int HunterCount(int bounty, int playerLevel);
float HunterInterval(int bounty);
/// Whether the player is worth a bounty hunter's time.
bool DrawsBountyHunters(int bounty, int playerLevel);

}  // namespace mt::LawRules
