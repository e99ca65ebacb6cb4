/*
 * Decides where a town's buildings and houses stand, with one layout for each kind of town. The
 * Plan methods walk over blocks, street stations or random attempts; the Try methods draw a site
 * and its measurements, ask LotFree, and pass what fits to Add. Measurements are drawn before the
 * test and the style after it, so a refused lot uses fewer draws than an accepted one. The
 * resulting order of lots matters, since AssignDoors hands out uses by position.
 */
#include "game/world/generation/road_network.h"
#include "game/world/generation/seeded_random.h"
#include "game/world/generation/town_props.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

constexpr float BuiltUpRadii = 0.8f;
constexpr float FrontageSpacing = 24;
constexpr float CrossroadsClearance = 18;
constexpr float HouseGap = 14;
constexpr float HouseYawStep = 15;
constexpr float LowestLot = -1;
constexpr int BuildingStyles = 3;
constexpr int HouseStyles = 4;

/// Draws a town's lots one after another. A lot that is not free is skipped, with the draws it has already taken.
class LotPlanner {
public:
    LotPlanner(const WorldLayout& world, const Town& town, SeededRandom& random)
        : _world(world), _town(town), _random(random) {}

    // For one call only: the finished list is moved out of the planner.
    std::vector<TownProp> Plan() {
        switch (_town.kind) {
            case TownKind::City: PlanCity(); break;
            case TownKind::SmallTown: PlanSmallTown(); break;
            case TownKind::Village: PlanVillage(); break;
        }
        return std::move(_lots);
    }

private:
    /// Four towers to a block.
    void PlanCity() {
        for (int column = -3; column <= 2; ++column) {
            for (int row = -3; row <= 2; ++row) {
                // Adding a half puts block centres at -2.5 to 2.5 block sizes, even on both sides
                // of the town's centre.
                const Vec2 block = _town.c + (Vec2(column, row) + 0.5f) * CityBlockSize;
                if (Distance(block, _town.c) > BuiltUpRadii * _town.R) continue;
                // Towers are not tested against each other. Within a block the spacing is enough:
                // centres 30 m apart can each shift 2 m inward, and with half widths of up to 12 m
                // a gap of 2 m remains.
                for (const Vec2& corner : {Vec2(-15, -15), Vec2(-15, 15), Vec2(15, -15), Vec2(15, 15)}) {
                    TryTower(block + corner);
                }
            }
        }
    }

    /// Towers grow taller towards the centre.
    void TryTower(Vec2 site) {
        site.x += Draw(-2, 4);
        site.y += Draw(-2, 4);
        const float width = Draw(16, 8);
        const float depth = Draw(16, 8);
        if (!LotFree(site, std::max(width, depth) * 0.62f + 3)) return;
        const float outskirts = Clamp01(Distance(site, _town.c) / _town.R);
        // At the centre this gives about 32 to 60 m. At the rim the low end would be 12 * 0.7 =
        // 8.4, which the minimum lifts to 9.
        const float height = std::max(9.0f, (46 - 34 * outskirts) * Draw(0.7f, 1.3f - 0.7f));
        Add(PropType::Building, site, {width, height, depth}, 0, BuildingStyles);
    }

    /// Both sides of both streets.
    void PlanSmallTown() {
        const float half = BuiltUpRadii * _town.R;
        for (const Vec2& street : {Vec2(1, 0), Vec2(0, 1)}) {
            // With a radius of 140 the stations run from -112 to 104. Those at -16 and 8 fall
            // within the crossroads and are skipped, which leaves eight for each side of a street.
            for (float station = -half; station <= half; station += FrontageSpacing) {
                if (std::abs(station) < CrossroadsClearance) continue;
                for (const float side : {-1.0f, 1.0f}) TryStreetFront(street, station, side);
            }
        }
    }

    void TryStreetFront(Vec2 street, float station, float side) {
        const float frontage = Draw(10, 4);
        const float depth = Draw(10, 3);
        const float along = Draw(station - 2, 4);
        // Swapping the street's axes gives the direction across it. Half the depth is added to the
        // offset, so the near wall is 8 m from the street's middle line however deep the building
        // is.
        const Vec2 site = _town.c + street * along + Vec2(street.y, street.x) * side * (depth * 0.5f + 8);
        if (!LotFree(site, std::max(frontage, depth) * 0.5f + 1.5f)) return;
        const float height = Draw(6, 6);
        // The measurements are swapped for the second street instead of turning the building:
        // `rot` stays 0, as PlaceStreetDoor needs.
        const Vec3 size = street.x > 0 ? Vec3(frontage, height, depth) : Vec3(depth, height, frontage);
        Add(PropType::Building, site, size, 0, BuildingStyles);
    }

    void PlanVillage() {
        const int wanted = _random.NextRange(9, 14);
        // Wants 9 to 13 houses, but gives up after three attempts for each, so a cramped village
        // ends up with fewer.
        for (int attempt = 0; attempt < 3 * wanted && std::ssize(_lots) < wanted; ++attempt) TryHouse();
    }

    void TryHouse() {
        const float angle = Draw(0, 2 * Pi);
        // The second argument is a spread, not an upper bound: with a radius of 80 the distance
        // runs from 14 to 14 + 54 = 68.
        const float distance = Draw(HouseGap, 0.85f * _town.R - HouseGap);
        const float width = Draw(7, 3);
        const float length = Draw(8, 3);
        const Vec2 site = _town.c + Vec2(std::cos(angle), std::sin(angle)) * distance;
        const auto crowds = [&](const TownProp& house) { return Distance(ToGround(house.p), site) < HouseGap; };
        if (!LotFree(site, std::max(width, length) * 0.62f + 2) || std::ranges::any_of(_lots, crowds)) return;
        // Snaps to steps of 15 degrees: a draw of 100 becomes 105.
        const float yaw = HouseYawStep * std::nearbyint(Draw(0, 360) / HouseYawStep);
        Add(PropType::House, site, {width, 3, length}, yaw, HouseStyles);
    }

    bool LotFree(Vec2 site, float clearance) const {
        return _world.RoadAt(site).edge > clearance && _world.Natural2(site.x, site.y) > LowestLot;
    }

    void Add(PropType type, Vec2 site, Vec3 size, float yaw, int styles) {
        const int style = _random.NextBelow(styles);
        _lots.push_back({.type = type, .style = style, .p = {site.x, 0, site.y}, .size = size, .rot = yaw});
    }

    float Draw(float least, float spread) { return spread * _random.NextFloat() + least; }

    const WorldLayout& _world;
    const Town& _town;
    SeededRandom& _random;
    std::vector<TownProp> _lots;
};

}  // namespace

std::vector<TownProp> PlanLots(const WorldLayout& world, const Town& town, SeededRandom& random) {
    return LotPlanner(world, town, random).Plan();
}

}  // namespace mt
