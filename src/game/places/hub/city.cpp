/*
 * Builds the city along an avenue that runs north at x = 0: streets, generated blocks, shops at
 * fixed places, the metro station, and then cars, lamps, barriers, pickups and zones. For a
 * generated plot, Block raises a row of buildings with random widths and returns their footprints,
 * and BlockEntrances derives the doors from these, so that the doors fit whatever widths were
 * drawn. The helpers share one source of random numbers, so adding a draw or reordering the calls
 * also changes what later ones build.
 */
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/vehicles/vehicle_type.h"
#include "game/places/hub/level_expansion.h"
#include "game/places/interiors/enter_door.h"

namespace mt::LevelExpansion {
namespace {

// What one entrance needs. The seed goes to the door, and has no part in the random shape of the
// building.
struct Business {
    PlaceKind kind;
    std::string_view name;
    int seed;
};

/// The land of a generated block, and the businesses in it.
struct Plot {
    // The rectangle's y holds the world's z. The first plot spans x from -65 to -8, and z from -76
    // to -50.
    Rect land;
    Business onAvenue;
    Business first;                ///< In the north face of the westernmost building.
    std::optional<Business> last;  ///< In that of the easternmost.
};

/// West, then east of the avenue, in the rows nearest to and farthest from the compound. The row between them holds
/// the shop and Lejla's block.
constexpr Plot Plots[] = {
    {{-65, -76, 57, 26},
     {PlaceKind::Autoskola, "Autoškola „Sigurni put“", 7101},
     {PlaceKind::Kladionica, "Kladionica Centar", 7102},
     Business{PlaceKind::Policija, "Policijska stanica Centar", 7108}},
    {{8, -76, 57, 26}, {PlaceKind::Hotel, "Hotel Bosna", 7107}, {PlaceKind::Agencija, "Agencija Čuvar", 7109}},
    {{-65, -156, 57, 30}, {PlaceKind::Kafana, "Kafana Avenija", 7103}, {PlaceKind::Prodavnica, "Pekara Avenija", 7104}},
    {{8, -156, 57, 30}, {PlaceKind::Prodavnica, "Market 24h", 7105}, {PlaceKind::AutoSalon, "Auto salon Centar", 7106}},
};
constexpr float DoorOffset = 0.32f;  ///< From the line of its wall.
constexpr std::string_view WallMaterials[] = {"cigla", "zid", "beton"};

constexpr PickupSpot Items[] = {
    {"osigurac", "osigurac_grad", {30, 1, -112}},       {"konzerva", "k_grad", {20, 0, -95}},
    {"energetski_napitak", "en_grad", {26, 0, -108}},   {"trag_projekta", "trag_grad1", {-6, 0.2f, -128}},
    {"trag_projekta", "trag_grad2", {-48, 0.2f, -100}},
};

constexpr NamedZone Zones[] = {
    {"Centralni grad", {0, 3, -110}, {140, 8, 125}, "u_gradu"},
    {"Metro stanica M7", {0, 2, -170}, {16, 6, 12}},
};

void Streets(Builder& b) {
    b.Box({0, 0.02f, -110}, {10, 0.04f, 130}, "asfalt");
    // Lies 0.005 higher than the avenue, so that the two surfaces do not coincide and flicker
    // where they cross.
    for (const float z : {-80.0f, -120.0f, -160.0f}) b.Box({0, 0.025f, z}, {140, 0.04f, 10}, "asfalt");
    // Each pavement covers 5 to 8 from the middle, from the edge of the avenue to where the plots
    // begin.
    for (const float x : {-6.5f, 6.5f}) b.Box({x, 0.08f, -110}, {3, 0.16f, 130}, "beton");
}

/// Fills a plot with a row of buildings, and returns their footprints from west to east.
std::vector<Rect> Block(Builder& b, Rect plot) {
    constexpr float Gap = 2, NarrowestLot = 8;
    const float end = plot.Max().x;
    std::vector<Rect> footprints;
    // A rest of 8 or less stays empty, and a wider one limits the last lot. From -65 to -8, draws
    // of 18, 20 and 15 reach -12; the 4 left over end the row.
    for (float x = plot.x; x < end - NarrowestLot;) {
        const float width = std::min(Random::Range(12, 20), end - x);
        const float height = Random::Range(8, 24);
        const std::string_view material = Random::Pick(WallMaterials);
        // The gap comes off the east, north and south sides, while the west wall stays on the
        // lot's line. As a lot is wider than 8, a footprint is wider than 6.
        const BuildingPlan plan{x, plot.y + Gap, x + width - Gap, plot.Max().y - Gap, height, material};
        b.Building(plan);
        footprints.push_back(plan.Footprint());
        x += width;
    }
    return footprints;
}

void Entrance(const HubSite& site, const Business& business, Vec3 position, float yaw) {
    EnterDoor::Create(site.node, position, yaw, business.kind, business.name, business.seed);
}

// Needs at least one building, for front and back. Each plot is 57 wide and a lot at most 20, so
// the first and last buildings are also never the same one.
void BlockEntrances(const HubSite& site, const Plot& plot, const std::vector<Rect>& buildings) {
    const Rect first = buildings.front(), last = buildings.back();
    const float middle = plot.land.Center().y;
    if (plot.land.x < 0) {
        // West of the avenue, the row's east end faces it. The door is measured from the last
        // building and not from the plot, as the row may stop short: a footprint ending at -14
        // puts the door at -13.68. Yaw 90 looks east, -90 west and 180 north.
        Entrance(site, plot.onAvenue, {last.Max().x + DoorOffset, 0, middle}, 90);
    } else {
        Entrance(site, plot.onAvenue, {first.Min().x - DoorOffset, 0, middle}, -90);
    }
    // Block gives all buildings of a plot the same north line, so the first one's serves the last
    // as well.
    const float northFace = first.Min().y - DoorOffset;
    Entrance(site, plot.first, {first.Center().x, 0, northFace}, 180);
    // Even the narrowest footprint is over 6 wide, so 5 in from the east corner is still on its
    // face.
    if (plot.last) Entrance(site, *plot.last, {last.Max().x - 5, 0, northFace}, 180);
}

void AvenueShop(const HubSite& site) {
    Builder& b = site.builder;
    // The doorway's 14 is half of the 28 long wall, which puts it at z -102, where the sign hangs.
    // They have to be moved together.
    b.Building({.x0 = 10, .z0 = -116, .x1 = 34, .z1 = -88, .height = 6, .material = "zid", .west = {{14, 3, 0, 2.6f}}});
    site.Sign({"PRODAVNICA", {9.8f, 5, -102}, -90, {0.9f, 0.85f, 0.3f}, 0.08f});
    for (const float x : {18.0f, 22.0f, 26.0f, 30.0f}) b.Box({x, 1, -100}, {1, 2, 8}, "metal_tamni");
    b.Box({30, 0.5f, -112}, {4, 1, 1.2f}, "drvo");  // counter
}

void LejlasBlock(const HubSite& site) {
    Builder& b = site.builder;
    b.Building(
        {.x0 = -58, .z0 = -116, .x1 = -24, .z1 = -88, .height = 15, .material = "cigla", .east = {{14, 2, 0, 2.4f}}});
    b.Trim({-41, 7.5f, -87.9f}, {30, 0.3f, 0.3f}, "beton_tamni");
}

void MetroStation(const HubSite& site) {
    Builder& b = site.builder;
    b.Building(
        {.x0 = -8, .z0 = -176, .x1 = 8, .z1 = -166, .height = 4.5f, .material = "beton", .south = {{8, 4, 0, 3}}});
    site.Sign({"METRO  ·  M7", {0, 4, -165.53f}, 0, {0.3f, 0.7f, 1}, 0.09f});
    for (int step = 0; step < 6; ++step) {
        // Each step is 0.3 lower and 0.6 farther north. The first has its top at ground level, the
        // sixth at -1.5.
        b.Trim({0, -0.15f - 0.3f * step, -168 - 0.6f * step}, {4, 0.3f, 0.6f}, "beton_tamni");
    }
    LabEntrance(site);
}

void GateShops(const HubSite& site) {
    site.builder.Building({.x0 = -70, .z0 = -177, .x1 = -49, .z1 = -167, .height = 4.5f, .material = "zid"});
    // Two businesses share the east wall, which runs from z -177 to -167; each door is in the
    // middle of its half.
    Entrance(site, {PlaceKind::Prodavnica, "Market Kod Kapije", 7001}, {-49 + DoorOffset, 0, -174.5f}, 90);
    Entrance(site, {PlaceKind::Kladionica, "Kladionica Zadnja Šansa", 7002}, {-49 + DoorOffset, 0, -169.5f}, 90);
    Jobs::PlaceGiver(site.node, {-46.3f, 0, -166.2f}, 210, {.name = "Haris", .seed = 991, .from = {-40, 0, -180}});
}

void ParkedCars(Builder& b) {
    // Nine cars, from z -55 to -159. The steps are whole numbers, which a float holds exactly, so
    // the last one is reached.
    for (float z = -55; z >= -159; z -= 13) {
        // The draws are made one by one in named constants, because C++ does not fix the order in
        // which the arguments of a call are evaluated.
        const float x = Random::Chance(0.5f) ? -3.5f : 3.5f;
        const float skew = Random::Range(-20, 20);
        const float heading = Random::Chance(0.5f) ? 0 : 180;
        const bool wreck = Random::Chance(0.5f);
        b.Car({x, 0, z}, skew + heading, wreck ? "rdja" : "auto");
    }
    b.Car({-30, 0, -80}, 85, "auto", VehicleType::Bus);
}

void StreetLamps(Builder& b) {
    for (const float z : {-60.0f, -95.0f, -130.0f, -150.0f}) {
        b.LampPost({7.5f, 0, z}, 5, Random::Chance(0.3f));
        // The west side is shifted by 15, so that lamps alternate: -60 east, -75 west, -95 east.
        b.LampPost({-7.5f, 0, z - 15}, 5);
    }
}

void Barriers(Builder& b) {
    for (int i = 0; i < 8; ++i) {
        // Keeps the middles of the barriers within z -163 to -157, on the cross street at -160,
        // which is 10 wide.
        const Vec3 spot = RandomSpot({-60, -163, 120, 6});
        b.Box(Above(spot, 0.5f), {2, 1, 0.5f}, "beton", {.yaw = Random::Range(-30, 30)});
    }
}

}  // namespace

void City(const HubSite& site) {
    Builder& b = site.builder;
    Streets(b);
    for (const Plot& plot : Plots) BlockEntrances(site, plot, Block(b, plot.land));
    AvenueShop(site);
    LejlasBlock(site);
    MetroStation(site);
    GateShops(site);
    site.Antenna("antena_3", {45, 0, -100}, 20);
    ParkedCars(b);
    StreetLamps(b);
    Barriers(b);
    site.Pickups(Items);
    site.Zones(Zones);
}

}  // namespace mt::LevelExpansion
