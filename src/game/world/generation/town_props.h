#pragma once

#include <vector>

#include "game/world/generation/town.h"

namespace mt {

class SeededRandom;
struct WorldLayout;

/// Everything that stands in a town: its lots with their doors, then lamps and parked cars, then signs.
///
/// All of it comes from one generator seeded by the town's id. The order of the draws is a contract, since peers know
/// a parked car by its number. Needs the roads and their index.
std::vector<TownProp> PlanProps(const WorldLayout& world, const Town& town);

/// The first step: buildings or village houses, clear of the roads.
std::vector<TownProp> PlanLots(const WorldLayout& world, const Town& town, SeededRandom& random);

/// The second step: every lot gets a door, and the first buildings become the town's businesses.
void AssignDoors(const WorldLayout& world, const Town& town, SeededRandom& random, std::vector<TownProp>& lots);

}  // namespace mt
