/*
 * Lays the ground, fences, plants and small details around the buildings, partly from fixed tables
 * and partly from Random. The draws come from one shared sequence, so their number and order are
 * part of the layout: an extra draw moves what is placed after it. The footprints here repeat the
 * coordinates of the buildings and have to be kept in step with them.
 */
#include "engine/base/random.h"
#include "game/core/settings/settings.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/places/hub/compound.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt::Compound {
namespace {

constexpr Rect Grounds{-40, -44, 80, 88};
// Passed to the grass along with Grounds. Each building's entry is its footprint plus 0.5 m on
// every side: the hall from -12 to 12 becomes -12.5 to 12.5, hence the width of 25. The yard
// matches the concrete slab in Ground.
constexpr Rect Paved[] = {
    {-27, -20, 52, 40},        // yard
    {-4, -45, 8, 26},          // path
    {-12.5f, 21.5f, 25, 17},   // hall
    {-24.5f, -24.5f, 19, 15},  // warehouse
    {7.5f, -30.5f, 15, 13},    // apartments
    {-30.5f, -2.5f, 9, 13},    // boiler house
    {13.5f, -6.5f, 13, 13},    // garage
};

constexpr Vec3 Puddles[] = {{2, 0, 6},   {-10, 0, -2}, {8, 0, -6}, {-1, 0, -26}, {1.5f, 0, -36},
                            {14, 0, 12}, {-16, 0, 10}, {5, 0, 15}, {-6, 0, -12}, {0, 0, 18}};

constexpr SignPlan Graffiti[] = {
    {"TRUSA ŽIVI", {-22.4f, 1.8f, -9.63f}, 0, {0.85f, 0.1f, 0.05f}, 0.09f},
    {"NE VJERUJ SIRENI", {26.17f, 2, 2}, 90, {0.9f, 0.9f, 0.85f}, 0.07f},
    {"ZIRKO", {-11.83f, 1.6f, 26}, 90, {0.95f, 0.6f, 0.1f}, 0.12f},
    {"Lab 7 →", {-3, 1.5f, -43.8f}, 0, {0.3f, 0.8f, 0.9f}, 0.07f},
};

constexpr int Stains = 14;
constexpr int TreeAttempts = 34;
constexpr int Rocks = 18;

/// Attempts take turns between the strips along the west, east, south and north fences.
Rect TreeStrip(int attempt) {
    switch (attempt % 4) {
        case 0: return {-38, -40, 12, 80};
        case 1: return {28, -40, 10, 80};
        case 2: return {-36, 30, 72, 12};
        // The northern strip is split in two, x = -36 to -8 or 8 to 36, which leaves the way to
        // the gate free. Choosing a half costs one draw more than the other strips need.
        default: return {Random::Chance(0.5f) ? -36.0f : 8.0f, -42, 28, 6};
    }
}

/// Of a range of seven hills only the outer two stand: the city lies where the others would.
void Hills(Node& parent) {
    constexpr float Outermost = 90, Spacing = 30;
    for (float x = -Outermost; x <= Outermost; x += Spacing) {
        // All three draws come before the skip, so the five hills left out still use up their
        // share of the sequence.
        const float height = Random::Range(18, 32);
        const float width = Random::Range(40, 60);
        const float z = -100 - 15 * Random::Value();
        if (std::abs(x) < Outermost) continue;
        Primitives::Add(parent, "brdo", Shape::Sphere, Mats::Get("kamen"), {x, 0.2f * height, z},
                        {width, height, 0.6f * width});
    }
}

/// The amount differs between peers, so the grass must leave no trace on the draws that shape the city.
void Grass(const HubSite& site) {
    const int blades = site.low ? 3000 : Settings::Quality == 1 ? 12000 : 25000;
    const Random::State before = Random::Save();
    Atmosphere::Grass(site.node, Grounds, blades, Paved);
    Random::Restore(before);
}

void PowerLine(Builder& b) {
    constexpr float X = 5, First = 18, Last = -30, Span = 16;
    // Poles stand at z = 18, 2, -14 and -30. Each one after the first carries the wires back to
    // the pole before it: at z = 2 they are centred on 10 and reach from 2 to 18.
    for (float z = First; z >= Last; z -= Span) {
        b.Cylinder({X, 4.5f, z}, 0.12f, 9, "drvo");
        b.Trim({X, 8.4f, z}, {1.6f, 0.1f, 0.1f}, "drvo");
        if (z == First) continue;
        for (const float side : {-0.7f, 0.7f}) {
            b.Trim({X + side, 8.1f, z + Span / 2}, {0.02f, 0.02f, Span}, "metal_tamni");
        }
    }
}

}  // namespace

void Ground(Builder& b) {
    b.Box({0, -0.5f, 0}, {140, 1, 140}, "trava", {.surface = "trava"});
    // The surfaces are layered by a centimetre or so to keep their tops apart: grass at 0, this
    // slab at 0.03, the asphalt and the strip to the hall door at 0.04. The stains lie on the
    // slab, from 0.03 to 0.04.
    b.Box({-1, 0.01f, 0}, {52, 0.04f, 40}, "beton");
    b.Box({0, 0.02f, -32}, {7, 0.04f, 26}, "asfalt");
    b.Box({0, 0.02f, 21}, {6, 0.04f, 4}, "beton");
    for (int i = 0; i < Stains; ++i) {
        const Vec3 spot = RandomSpot({-24, -18, 48, 36});
        // Each draw has a statement of its own because C++ leaves the order in which function
        // arguments are evaluated open.
        const float width = Random::Range(0.8f, 3);
        const float depth = Random::Range(0.5f, 2);
        const float yaw = Random::Range(0, 180);
        b.Trim(Above(spot, 0.035f), {width, 0.01f, depth}, "beton_tamni", yaw);
    }
}

/// With gaps for the gate, the forest path and the factory road.
void Perimeter(Builder& b) {
    b.Fence({-40, 0, -44}, {-3.8f, 0, -44});
    b.Fence({3.8f, 0, -44}, {40, 0, -44});
    b.Fence({-40, 0, 44}, {40, 0, 44});
    b.Fence({-40, 0, -44}, {-40, 0, 11});
    b.Fence({-40, 0, 19}, {-40, 0, 44});
    b.Fence({40, 0, -44}, {40, 0, -4});
    b.Fence({40, 0, 4}, {40, 0, 44});
}

void Nature(const HubSite& site) {
    for (int i = 0; i < TreeAttempts; ++i) {
        const Vec3 spot = RandomSpot(TreeStrip(i));
        // Keeps 2 m clear beside and in front of the hall. Only the southern strip can reach this
        // area. A rejected attempt is not repeated and draws no height, so TreeAttempts is an
        // upper limit.
        const bool overTheHall = std::abs(spot.x) < 14 && spot.z > 20;
        if (!overTheHall) site.builder.Tree(spot, Random::Range(5, 8));
    }
    for (int i = 0; i < Rocks; ++i) {
        const Vec3 spot = RandomSpot(Grounds.Grown(-2));
        site.builder.Rock(spot, Random::Range(0.5f, 1.4f));
    }
    Hills(site.node);
}

void Details(const HubSite& site) {
    for (const Vec3& spot : Puddles) Atmosphere::Puddle(site.node, spot, Random::Range(0.8f, 2.2f));
    Grass(site);
    PowerLine(site.builder);
    for (const SignPlan& sign : Graffiti) site.Sign(sign);
}

}  // namespace mt::Compound
