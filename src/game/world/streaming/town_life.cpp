/*
 * Puts pedestrians, a job giver and animals into a town that has just come to life. Everyone needs
 * a spot on open ground near the base height, and whoever finds none is left out rather than put
 * somewhere unsuitable. Names, kinds and the giver's seed follow from the town's id and the
 * counting number, while places are random at each visit.
 */
#include "game/world/streaming/town_life.h"

#include <span>

#include "engine/base/random.h"
#include "game/activities/jobs/jobs.h"
#include "game/characters/animals/animal.h"
#include "game/characters/body/open_ground.h"
#include "game/characters/people/pedestrian.h"
#include "game/world/generation/world_layout.h"
#include "game/world/streaming/world_budget.h"

namespace mt {
namespace {

/// Men and women by turns.
constexpr std::array<std::string_view, 8> ClerkNames{"Hasan", "Emina", "Mujo", "Fata",
                                                     "Suljo", "Zlata", "Edo",  "Dženana"};

constexpr int SpotAttempts = 12;
constexpr float SpotSlack = 6;
constexpr float SpotHeightRange = 3;
constexpr std::string_view CatNames[] = {"Mrki", "Bijela", "Šarena", "Lija", "Brko"};
constexpr std::string_view DogNames[] = {"Lesi", "Rex", "Žuja", "Mrga"};
constexpr int CityPigeons = 6;

/// A random place to stand, up to that share of the town's radius from its centre along each axis.
std::optional<Vec3> Spot(const Town& town, float share) {
    for (int attempt = 0; attempt < SpotAttempts; ++attempt) {
        auto point = OpenGroundNear(ScatterAround(town.Center(), share * town.R), SpotSlack);
        // Open ground can also lie well above or below the town, so a point 3 or more off the base
        // height is refused and another is tried.
        if (point && std::abs(point->y - town.baseH) < SpotHeightRange) return point;
    }
    return std::nullopt;
}

/// Every city has one vlogger and one dancer.
Pedestrian::Kind KindOfPedestrian(const Town& town, int number) {
    using enum Pedestrian::Kind;
    // Only numbers 0 and 1 of a city are special; elsewhere everyone is a `Prolaznik`.
    if (town.kind != TownKind::City || number > 1) return Prolaznik;
    return number == 0 ? Jutjuber : Tiktoker;
}

void SpawnPedestrians(Node& root, const Town& town, int count) {
    for (int i = 0; i < count; ++i) {
        if (const auto spot = Spot(town, 0.6f)) Pedestrian::Create(root, *spot, KindOfPedestrian(town, i));
    }
}

void SpawnJobGiver(Node& root, const Town& town) {
    const auto spot = Spot(town, 0.25f);
    if (!spot) return;
    // The list alternates and has an even length, so the parity of the id survives the remainder:
    // town 11 takes name 3, "Fata", and 11 is odd, hence female. An odd number of names would
    // break the match.
    const Jobs::Giver giver{.name = ClerkNames[town.id % ClerkNames.size()],
                            .female = town.id % 2 == 1,
                            .seed = 13 * town.id + 5,
                            .from = town.Center()};
    Jobs::PlaceGiver(root, *spot, Random::Range(0, 360), giver);
}

/// Cats and dogs by turns, and in a city a flock of pigeons.
void SpawnAnimals(Node& root, const Town& town) {
    const bool city = town.kind == TownKind::City;
    for (int i = 0; i < (city ? 3 : 2); ++i) {
        // A city gets cat, dog, cat; any other town a cat and a dog.
        const bool cat = i % 2 == 0;
        const auto names = cat ? std::span<const std::string_view>(CatNames) : DogNames;
        if (const auto spot = Spot(town, 0.7f)) {
            // Adding the id makes neighbouring ids start at different names: the dog of town 4 has
            // i = 1, and 5 % 4 = 1 gives "Rex".
            Animal::Spawn(root, cat ? AnimalKind::Macka : AnimalKind::Pas, *spot, names[(i + town.id) % names.size()]);
        }
    }
    if (const auto spot = city ? Spot(town, 0.3f) : std::nullopt) Animal::SpawnFlock(root, *spot, CityPigeons);
}

}  // namespace

void SpawnLife(Node& root, const Town& town, const WorldBudget& budget) {
    // The budget's list is indexed by the value of `TownKind`, so both must keep the same order.
    SpawnPedestrians(root, town, budget.pedestrians[static_cast<int>(town.kind)]);
    SpawnJobGiver(root, town);
    SpawnAnimals(root, town);
}

}  // namespace mt
