/*
 * Fills the woods west of the compound with scattered trees and rocks, then adds the path, hut,
 * antenna, cave, pickups and zones at fixed places. The scattering relies on the clearings
 * declared at the top rather than on what has been built, so a landmark that moves needs its
 * clearing moved too.
 */
#include "engine/base/random.h"
#include "game/places/hub/level_expansion.h"

namespace mt::LevelExpansion {
namespace {

constexpr Rect Woods{-140, -60, 94, 144};
constexpr Rect PathClearing{-100, 12, 60, 6};
constexpr Rect HutClearing{-106, 16, 18, 16};
/// The cave and the ground before its mouth, which nothing may block.
constexpr Rect CaveClearing{-136, -41, 20, 12};
constexpr Vec3 AntennaBase{-80, 0, 60};
constexpr float AntennaClearing = 8;
constexpr float RockReach = 2;  ///< For each unit of its scale.

constexpr PickupSpot Items[] = {
    {"osigurac", "osigurac_suma", {-100, 0.9f, 26}},
    {"trag_projekta", "trag_suma", {-95, 0.2f, 21}},
    {"trag_projekta", "trag_pecina", {-132, 0.2f, -35}},
    {"energetski_napitak", "en_pecina", {-131, 0, -33}},
    {"zavoj", "z_pecina", {-131, 0, -37}},
};

constexpr NamedZone Zones[] = {
    {"Skrivena pećina", {-128, 2, -35}, {12, 4, 9}},
    {"Šuma", {-93, 4, 12}, {94, 10, 144}},
};

bool IsInClearing(Vec3 spot) {
    const Vec2 point = ToGround(spot);
    return PathClearing.Contains(point) || HutClearing.Contains(point) || CaveClearing.Contains(point) ||
           Distance(spot, AntennaBase) < AntennaClearing;
}

void Trees(Builder& b, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        const Vec3 spot = RandomSpot(Woods);
        // Only the trunk's position is tested. A rejected spot is dropped, not redrawn, so fewer
        // trees than attempts may stand.
        if (!IsInClearing(spot)) b.Tree(spot, Random::Range(6, 11));
    }
}

void Rocks(Builder& b, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        const Vec3 spot = RandomSpot(Woods);
        // Drawn before the test because the margin depends on it: a rock of scale 2.2 must stay
        // 4.4 m away from the cave's clearing. The other clearings are not tested for rocks.
        const float scale = Random::Range(0.6f, 2.2f);
        if (!CaveClearing.Grown(RockReach * scale).Contains(ToGround(spot))) b.Rock(spot, scale);
    }
}

void Hut(Builder& b) {
    b.Building(
        {.x0 = -104, .z0 = 18, .x1 = -90, .z1 = 30, .height = 3.6f, .material = "drvo", .east = {{6, 1.2f, 0, 2.2f}}});
    b.Box({-100, 0.45f, 26}, {2, 0.9f, 1}, "drvo");  // table
    b.PointLight({-97, 3, 24}, {1, 0.6f, 0.3f}, 2, 7);
}

/// Its mouth, in the east wall, is low enough to call for a crouch.
void Cave(Builder& b) {
    constexpr float Height = 5, Thickness = 0.8f;
    // Centred on z = -40 + 5 = -35. At 1.3 m it is also lower than the 1.8 m agent for which
    // Level01 bakes its navigation.
    constexpr Opening Mouth{.center = 5, .width = 4, .bottom = 0, .top = 1.3f};
    for (const float z : {-40.0f, -30.0f}) b.Wall({-135, 0, z}, 14, Height, true, "kamen", {}, Thickness);
    b.Wall({-135, 0, -40}, 10, Height, false, "kamen", {}, Thickness);
    b.Wall({-121, 0, -40}, 10, Height, false, "kamen", {Mouth}, Thickness);
    b.Box({-128, 5.2f, -35}, {14.5f, 0.6f, 10.5f}, "kamen");
    b.PointLight({-128, 2, -35}, {0.4f, 0.8f, 1}, 2, 8);
}

}  // namespace

void Forest(const HubSite& site) {
    Builder& b = site.builder;
    Trees(b, site.low ? 70 : 170);
    Rocks(b, site.low ? 20 : 45);
    b.Box({-73, 0.03f, 15}, {55, 0.04f, 3}, "zemlja", {.surface = "trava"});
    Hut(b);
    site.Antenna("antena_1", AntennaBase, 12);
    Cave(b);
    site.Pickups(Items);
    site.Zones(Zones);
}

}  // namespace mt::LevelExpansion
