/*
 * Gives each lot of a town its use, its name and its door. The lot's place in the list and the
 * kind of town settle the use, the use settles the name, and the lot's type settles how the door
 * is found. Names share the town's generator with the steps before and after, so the order of lots
 * and the number of draws here affect what is planned later.
 */
#include <limits>

#include "game/world/generation/place_names.h"
#include "game/world/generation/seeded_random.h"
#include "game/world/generation/town_props.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

using enum PlaceKind;

// What a town's first buildings are, in order. The rest are flats.
constexpr std::array SmallTownBusinesses{Prodavnica, Kafana, Kladionica, Hotel, Policija};
constexpr std::array CityBusinesses{AutoSalon, Prodavnica, Hotel,    Autoskola,  Kladionica,
                                    Kafana,    Policija,   Agencija, Prodavnica, Kafana};

// One side of an unrotated box, with the yaw that faces the same way as `outward`.
struct Wall {
    Vec3 outward;
    float yaw;
};

constexpr std::array Walls{
    Wall{.outward = {1, 0, 0}, .yaw = 90},
    Wall{.outward = {-1, 0, 0}, .yaw = -90},
    Wall{.outward = {0, 0, 1}, .yaw = 0},
    Wall{.outward = {0, 0, -1}, .yaw = 180},
};

constexpr float ProbeDistance = 4;
constexpr float BuildingDoorOffset = 0.32f;
constexpr float HouseDoorOffset = 0.12f;

// Lots count from 0, so a city's first flats are lot 10 and a small town's are lot 5. A village
// has houses only.
PlaceKind KindOfLot(const Town& town, std::size_t number) {
    switch (town.kind) {
        case TownKind::City: return number < CityBusinesses.size() ? CityBusinesses[number] : Stan;
        case TownKind::SmallTown: return number < SmallTownBusinesses.size() ? SmallTownBusinesses[number] : Stan;
        case TownKind::Village: break;
    }
    return Kuca;
}

// Shops, betting shops, cafes and hotels take one draw; the other kinds take none. Changing a
// lot's kind can therefore shift the draws that follow.
std::string NameOfPlace(PlaceKind kind, const Town& town, SeededRandom& random) {
    switch (kind) {
        case Kuca: return "Kuća · " + town.name;
        case Prodavnica: return random.Pick(ShopNames);
        case Kladionica: return random.Pick(BetNames);
        case Kafana: return random.Pick(CafeNames);
        case AutoSalon: return "Auto salon " + town.name;
        case Autoskola: return "Autoškola " + town.name;
        case Hotel: return std::string("Hotel ") + random.Pick(HotelNames);
        case Policija: return "Policijska stanica " + town.name;
        case Agencija: return "Agencija Čuvar " + town.name;
        case Stan: break;
    }
    return "Stambena zgrada";
}

void PlaceFrontDoor(TownProp& house) {
    // The front is the side the house's yaw points to, half the length from the centre: a house 8
    // m long has its door 4.12 m out.
    house.doorPos = house.p + YawDirection(house.rot) * (house.size.z * 0.5f + HouseDoorOffset);
    house.doorYaw = house.rot;
}

/// In the wall that is nearest to a road.
void PlaceStreetDoor(const WorldLayout& world, TownProp& building) {
    float nearest = std::numeric_limits<float>::max();
    for (const Wall& wall : Walls) {
        // `outward` has a single non-zero part, so the product keeps just the size along that
        // axis: a building 20 m wide has its east wall 10 m from the centre. The building's own
        // `rot` is not consulted, so it must be 0.
        const Vec3 middle = building.p + wall.outward * building.size * 0.5f;
        const float edge = world.RoadAt(ToGround(middle + wall.outward * ProbeDistance)).edge;
        // On a tie the wall listed first in `Walls` keeps the door.
        if (edge >= nearest) continue;
        nearest = edge;
        building.doorPos = middle + wall.outward * BuildingDoorOffset;
        building.doorYaw = wall.yaw;
    }
}

}  // namespace

void AssignDoors(const WorldLayout& world, const Town& town, SeededRandom& random, std::vector<TownProp>& lots) {
    for (std::size_t number = 0; number < lots.size(); ++number) {
        TownProp& lot = lots[number];
        lot.door = KindOfLot(town, number);
        lot.doorName = NameOfPlace(*lot.door, town, random);
        if (lot.type == PropType::House) {
            PlaceFrontDoor(lot);
        } else {
            PlaceStreetDoor(world, lot);
        }
    }
}

}  // namespace mt
