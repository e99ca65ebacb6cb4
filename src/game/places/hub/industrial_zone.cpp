/*
 * Builds the zone east of the compound, a factory, a walled camp with a watchtower and a container
 * yard, on one large slab. Everything here has a fixed position and nothing calls Random directly.
 * The discovery zones repeat the outlines of the slab, the factory and the camp, so resizing one
 * of these calls for a change in the table as well.
 */
#include "engine/graphics/light.h"
#include "engine/scene/node.h"
#include "game/geometry/flicker.h"
#include "game/places/hub/level_expansion.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt::LevelExpansion {
namespace {

constexpr PickupSpot Items[] = {
    {"trag_projekta", "trag_fabrika", {122, 0.2f, -17}},
    {"zavoj", "z_fabrika", {83, 0, 12}},
    {"energetski_napitak", "en_kamp", {60, 0, 52}},
    {"trag_projekta", "trag_kamp", {73, 0.2f, 53}},
};

constexpr NamedZone Zones[] = {
    {"Industrijska zona", {92, 3, 10}, {100, 8, 100}},
    {"Fabrika „Trusa“", {102, 3, -2}, {44, 8, 34}},
    {"Neprijateljski kamp", {66, 3, 43}, {28, 8, 30}},
};

void Factory(const HubSite& site) {
    Builder& b = site.builder;
    b.Building({.x0 = 80,
                .z0 = -20,
                .x1 = 125,
                .z1 = 15,
                .height = 12,
                .material = "lim",
                .south = {{30, 1.4f, 0, 2.3f}},
                .west = {{17, 8, 0, 6}}});
    // Hangs 0.25 m in front of the west wall at x = 80 and is turned by -90 to face west. At 9 m
    // it is above the gateway, which ends at 6 m.
    site.Sign({"FABRIKA „TRUSA“", {79.75f, 9, -2.5f}, -90, {0.9f, 0.2f, 0.15f}, 0.12f});
    for (const float x : {92.0f, 100.0f, 108.0f, 116.0f}) b.Box({x, 1.5f, -12}, {4, 3, 3}, "metal_tamni");
    b.Box({105, 0.6f, 6}, {30, 1.2f, 2}, "rdja", {.surface = "metal"});  // conveyor
    b.Trim({102, 10.5f, -2}, {42, 0.6f, 1}, "crvena");                   // crane beam
    b.PointLight({95, 10, -5}, {1, 0.6f, 0.3f}, 4, 20);
    b.PointLight({115, 10, 5}, {1, 0.3f, 0.2f}, 4, 20, true).Owner().Add<Flicker>();
    b.Cylinder({120, 8, -15}, 1, 16, "cigla");
    Atmosphere::Smoke(site.node, {120, 14, -15}, site.low, 2.5f);
}

void WatchTower(const HubSite& site) {
    for (const float x : {54.0f, 57.0f}) {
        for (const float z : {32.0f, 35.0f}) site.builder.Box({x, 3, z}, {0.3f, 6, 0.3f}, "drvo");
    }
    site.builder.Box({55.5f, 6.1f, 33.5f}, {4, 0.2f, 4}, "drvo");
    // The base is the top of the platform (6.1 + 0.1), so the mast ends 12.2 m above the ground.
    site.Antenna("antena_2", {55.5f, 6.2f, 33.5f}, 6);
}

/// Low walls on three sides, with a gap in the east one.
void EnemyCamp(const HubSite& site) {
    constexpr float Height = 1.2f, Thickness = 0.6f;
    Builder& b = site.builder;
    for (const float z : {28.0f, 58.0f}) b.Wall({52, 0, z}, 28, Height, true, "beton", {}, Thickness);
    // The gap's top equals the wall's height, so nothing spans it. It is centred on z = 28 + 15 =
    // 43 and runs from 40 to 46.
    b.Wall({80, 0, 28}, 30, Height, false, "beton", {{15, 6, 0, Height}}, Thickness);
    for (const float x : {58.0f, 65.0f, 72.0f}) b.Box({x, 1.1f, 50}, {5, 2.2f, 4}, "tkanina");
    site.CampFire({66, 0, 40});
    WatchTower(site);
}

void ContainerYard(Builder& b) {
    constexpr int Stacks = 5;
    constexpr Vec3 Size{6, 2.6f, 2.4f};
    for (int i = 0; i < 2 * Stacks; ++i) {
        // The first five containers form the lower tier and the next five stand on them. For i = 6
        // the stack is 1 and the tier 1, giving x = 102, y = 2.6 * 1.5 = 3.9 and z = 38, in red
        // because 6 divides by 3.
        const int stack = i % Stacks, tier = i / Stacks;
        const Vec3 center{95 + 7 * stack, Size.y * (tier + 0.5f), stack % 2 == 1 ? 38 : 35};
        b.Box(center, Size, i % 3 == 0 ? "crvena" : "rdja", {.surface = "metal"});
    }
    b.Building({.x0 = 100, .z0 = 45, .x1 = 130, .z1 = 60, .height = 8, .material = "lim", .south = {{15, 4, 0, 3}}});
}

}  // namespace

void Industrial(const HubSite& site) {
    Builder& b = site.builder;
    b.Box({92, 0.01f, 10}, {100, 0.04f, 100}, "beton_tamni");
    // Starts at the compound's east fence and is as wide as the gap left there, z = -4 to 4. Its
    // top is 1 cm above the slab where the two overlap.
    b.Box({60, 0.02f, 0}, {40, 0.04f, 8}, "asfalt");
    Factory(site);
    EnemyCamp(site);
    ContainerYard(b);
    b.LampPost({60, 0, 5}, 5);
    b.LampPost({90, 0, 25}, 5, true);
    b.LampPost({120, 0, 25}, 5);
    site.Pickups(Items);
    site.Zones(Zones);
}

}  // namespace mt::LevelExpansion
