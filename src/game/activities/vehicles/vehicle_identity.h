#pragma once

#include "engine/base/random.h"

/// A vehicle's `index` names it to other players and tells the law whose it is. The level's own vehicles are numbered
/// from 0 in the order in which they are built, which is the same for every player; the rest get one of these.
namespace mt::VehicleIdentity {

inline constexpr int FirstTownCar = 100000;
inline constexpr int FirstPoliceCar = 800000;
inline constexpr int FirstOwnedCar = 900000;

constexpr int TownCar(int town, int numberInTown) {
    return FirstTownCar + 100 * town + numberInTown;
}

// Each player draws these two for himself, so such a car is not shared.

inline int DrawPoliceCar() {
    return FirstPoliceCar + Random::RangeInt(0, 999);
}
inline int DrawOwnedCar(int type) {
    return FirstOwnedCar + 1000 * type + Random::RangeInt(0, 999);
}

constexpr bool IsSomebodyElses(int index) {
    return index < FirstOwnedCar;
}

}  // namespace mt::VehicleIdentity
