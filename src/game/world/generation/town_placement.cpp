/*
 * Finds sites for towns and settles which of them survive. Each of the 13 by 13 grid points yields
 * at most one candidate from hashes of its column and row; the candidates are sorted by
 * importance, and PlaceTowns accepts them greedily, so an earlier one blocks later ones that are
 * too near. Names come last, because they depend on which towns were accepted.
 */
#include "game/world/generation/town_placement.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "game/world/generation/landscape.h"
#include "game/world/generation/place_names.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr int GridExtent = 6;
constexpr float GridSpacing = 1800;
constexpr float GridJitter = 1000;
constexpr float FarthestCoordinate = 11100;
constexpr float HubClearance = 900;
constexpr float LowestSite = 1;
constexpr float HighestSite = 170;
constexpr float HighestCity = 90;
constexpr float MostUnevenness = 20;
constexpr float TownGap = 350;

// Offsets from the site, about 70 m out.
constexpr std::array FlatnessProbes{Vec2(70, 0), Vec2(-70, 0), Vec2(0, 70), Vec2(0, -70), Vec2(50, 50), Vec2(-50, -50)};

bool IsFlat(Vec2 site, float height) {
    return std::ranges::all_of(FlatnessProbes, [&](Vec2 offset) {
        return std::abs(Landscape::NaturalHub(site.x + offset.x, site.y + offset.y) - height) <= MostUnevenness;
    });
}

std::optional<Town> CandidateAt(int column, int row) {
    const Vec2 jitter(WNoise::Rand(column, row, 1), WNoise::Rand(column, row, 2));
    // Jitter moves a site up to 500 m either way on each axis. The outermost points, at 10800, can
    // thus pass the limit of 11100 and are then dropped.
    const Vec2 site = Vec2(column, row) * GridSpacing + (jitter - 0.5f) * GridJitter;
    if (std::abs(site.x) > FarthestCoordinate || std::abs(site.y) > FarthestCoordinate) return std::nullopt;
    if (Landscape::HubDist(site.x, site.y) < HubClearance) return std::nullopt;
    const float height = Landscape::NaturalHub(site.x, site.y);
    if (height < LowestSite || height > HighestSite || !IsFlat(site, height)) return std::nullopt;

    const float roll = WNoise::Rand(column, row, 3);
    // A low roll on high ground falls through to the next kind: 0.1 at a height of 120 makes a
    // small town, not a city.
    if (roll < 0.22f && height < HighestCity) return Town{.kind = TownKind::City, .c = site, .R = 230, .baseH = height};
    if (roll < 0.55f) return Town{.kind = TownKind::SmallTown, .c = site, .R = 140, .baseH = height};
    return Town{.kind = TownKind::Village, .c = site, .R = 80, .baseH = height};
}

float Remoteness(const Town& town) {
    return LengthSquared(town.c);
}

std::vector<Town> CandidatesByPrecedence() {
    std::vector<Town> candidates;
    for (int column = -GridExtent; column <= GridExtent; ++column) {
        for (int row = -GridExtent; row <= GridExtent; ++row) {
            if (const auto town = CandidateAt(column, row)) candidates.push_back(*town);
        }
    }
    std::ranges::stable_sort(candidates, [](const Town& a, const Town& b) {
        // Relies on `TownKind` being declared from smallest to largest. Reordering the enum would
        // change which towns win a contested site.
        return a.kind != b.kind ? a.kind > b.kind : Remoteness(a) < Remoteness(b);
    });
    return candidates;
}

// Sorts a list of ids and leaves the towns where they are, since a town's id must stay its index.
void NameFromTheOriginOutward(std::vector<Town>& towns) {
    std::vector<int> order(towns.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int id) { return Remoteness(towns[id]); });

    std::size_t cities = 0;
    std::size_t others = 0;
    for (const int id : order) {
        Town& town = towns[id];
        // Cities left over when the city names run out take names from the small list, in turn
        // with the other towns.
        if (town.kind == TownKind::City && cities < CityNames.size()) {
            town.name = CityNames[cities++];
            continue;
        }
        town.name = SmallNames[others % SmallNames.size()];
        // The small names start again from the first when used up, now with the suffix: with 40
        // names, the 41st town to need one gets the first name and " II".
        if (others++ >= SmallNames.size()) town.name += " II";
    }
}

}  // namespace

std::vector<Town> PlaceTowns() {
    std::vector<Town> towns;
    for (Town& candidate : CandidatesByPrecedence()) {
        // The gap is measured between rims: a city of radius 230 and a village of 80 need more
        // than 230 + 80 + 350 = 660 m between centres.
        const bool hasRoom = std::ranges::all_of(
            towns, [&](const Town& town) { return Distance(candidate.c, town.c) > candidate.R + town.R + TownGap; });
        if (!hasRoom) continue;
        // Numbered on acceptance, so refused candidates leave no holes in the ids.
        candidate.id = static_cast<int>(towns.size());
        towns.push_back(std::move(candidate));
    }
    NameFromTheOriginOutward(towns);
    return towns;
}

}  // namespace mt
