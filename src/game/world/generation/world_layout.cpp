/*
 * Builds the world's towns and roads once, then answers questions about ground height, roads and
 * place names from them. `Generate` fills the vectors and the cell indexes in a fixed order, and
 * after that the data is only read. A query looks only into the cell that holds its point, so an
 * item must be indexed in every cell it can affect. `Height` takes the ground from `Natural2` and
 * bends it towards the nearest road that `RoadAt` finds.
 */
#include "game/world/generation/world_layout.h"

#include "game/world/generation/landscape.h"
#include "game/world/generation/road_network.h"
#include "game/world/generation/town_placement.h"
#include "game/world/generation/town_props.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr float TownFlatRadii = 0.92f;
// Must stay below `TownReach`, or the blend would break off at the border of a cell where the town
// is not indexed.
constexpr float TownBlendRadii = 1.45f;
constexpr float RoadBedDepth = 0.12f;
constexpr float ShoulderWidth = 1;
/// More than the widest embankment.
constexpr float RoadReach = 50;

void IndexTowns(WorldLayout& world) {
    for (const Town& town : world.towns) {
        const float reach = WorldLayout::TownReach * town.R;
        world.townsByCell.AddOver(town.c - reach, town.c + reach, town.id);
    }
}

void IndexRoads(WorldLayout& world) {
    for (int index = 0; index < std::ssize(world.roads); ++index) {
        const Road& road = world.roads[index];
        const float reach = road.width + RoadReach;
        for (int i = 0; i + 1 < std::ssize(road.pts); ++i) {
            const Vec2 from = ToGround(road.pts[i]);
            const Vec2 to = ToGround(road.pts[i + 1]);
            world.piecesByCell.AddOver(glm::min(from, to) - reach, glm::max(from, to) + reach,
                                       {road.pts[i], road.pts[i + 1], road.width, road.bridge[i], road.bridge[i + 1]});
            world.segmentsByCell.Add(Cell::At((from + to) / 2.0f), {.road = index, .point = i});
        }
    }
}

}  // namespace

std::shared_ptr<const WorldLayout> WorldLayout::Generate() {
    const auto world = std::make_shared<WorldLayout>();
    world->towns = PlaceTowns();
    // From here on `Natural2` includes the towns; before this it finds an empty index and returns
    // the hub's ground alone.
    IndexTowns(*world);
    LayRoads(*world);
    LayStreets(*world);
    // Has to follow the streets: the index holds copies, so `RoadAt` would not see a road added or
    // moved later.
    IndexRoads(*world);
    for (Town& town : world->towns) town.props = PlanProps(*world, town);
    return world;
}

float WorldLayout::Natural2(float x, float z) const {
    const Vec2 point(x, z);
    float height = Landscape::NaturalHub(x, z);
    for (const int id : townsByCell.In(Cell::At(point))) {
        const Town& town = towns[id];
        const float distance = Distance(point, town.c);
        if (distance >= TownBlendRadii * town.R) continue;
        // With a radius of 100 the ground is flat up to 92 and untouched from 145; at 118.5 it is
        // halfway between the two. Where towns overlap, the later one blends over the result of
        // the earlier.
        height = Lerp(town.baseH, height, WNoise::Smooth(TownFlatRadii * town.R, TownBlendRadii * town.R, distance));
    }
    return height;
}

float WorldLayout::Height(float x, float z) const {
    float roadEdge = 0;
    return Height(x, z, roadEdge);
}

float WorldLayout::Height(float x, float z, float& roadEdge) const {
    const float ground = Natural2(x, z);
    const NearestRoad road = RoadAt({x, z});
    // Set ahead of the early returns, so the caller gets it on bridges and in the hub too.
    roadEdge = road.edge;
    if (road.bridge || Landscape::HubDist(x, z) <= 0) return ground;

    // The deeper the cutting or the higher the bank, the wider its slope.
    const float band = std::clamp(std::abs(ground - road.height) * 1.4f + 8, 13.0f, 48.0f);
    // A difference of 10 gives a band of 10 * 1.4 + 8 = 22. At the band's end the blend below
    // would reach 1, so leaving here makes no step in the ground. The huge edge of "no road near"
    // also ends here.
    if (road.edge >= band) return ground;
    return Lerp(road.height - RoadBedDepth, ground, WNoise::Smooth(ShoulderWidth, band, road.edge));
}

NearestRoad WorldLayout::RoadAt(Vec2 point) const {
    NearestRoad nearest;
    for (const RoadPiece& piece : piecesByCell.In(Cell::At(point))) {
        const Vec2 from = ToGround(piece.from);
        const Vec2 along = ToGround(piece.to) - from;
        const float lengthSquared = LengthSquared(along);
        // A piece of almost no length counts as its start point, which avoids a division by zero.
        const float t = lengthSquared <= 0.0001f ? 0 : Clamp01(Dot(point - from, along) / lengthSquared);
        // Measured from the edge, so a wide road can win over one whose centre line is closer: 12
        // from a road 10 wide gives 7, while 10 from a road 4 wide gives 8.
        const float edge = Distance(point, from + along * t) - piece.width * 0.5f;
        if (edge >= nearest.edge) continue;
        nearest = {.edge = edge,
                   .height = Lerp(piece.from.y, piece.to.y, t),
                   .bridge = t < 0.5f ? piece.bridgeAtStart : piece.bridgeAtEnd};
    }
    return nearest;
}

// Returns the first match in index order, which need not be the nearest town.
const Town* WorldLayout::TownAt(Vec3 position, float margin) const {
    for (const int id : townsByCell.In(Cell::At(position))) {
        if (Distance(ToGround(position), towns[id].c) < towns[id].R * margin) return &towns[id];
    }
    return nullptr;
}

// The first match wins, so a town on a mountain gives its own name. The sea is judged by the raw
// landscape, the lake by the ground with hub and towns.
std::string WorldLayout::LocationName(Vec3 position) const {
    if (const Town* town = TownAt(position, 1.15f)) return town->name;
    const float natural = Landscape::Natural(position.x, position.z);
    if (Length(ToGround(position)) > 10500 || natural < -20) return "Otvoreno more";
    if (Natural2(position.x, position.z) < Landscape::SeaLevel) return "Jezero";
    if (natural > 200) return "Planine";
    if (Landscape::Scorch(position.x, position.z) > 0.5f) return "Spaljena ravnica";
    if (Landscape::Forest(position.x, position.z) > 0.5f) return "Šuma";
    return "Divljina";
}

float WorldLayout::RoadKm() const {
    float metres = 0;
    for (const Road& road : roads) metres += road.length;
    return metres / 1000;
}

}  // namespace mt
