#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/generation/cells.h"
#include "game/world/generation/road.h"
#include "game/world/generation/town.h"

namespace mt {

/// The road nearest to a point.
struct NearestRoad {
    float edge = 1e9f;  ///< The distance from its edge: negative on the road, huge when none is near.
    float height = 0;
    bool bridge = false;
};

/// The generated world as data: towns, roads and the ground they shape.
///
/// `Generate` is a pure function of constants in the code, so the world is never saved or sent: every run and every
/// peer makes the same one. The result is immutable, and workers share it without a lock.
///
/// The ground is built in layers: `Landscape::Natural`, then the hub's bowl, then the towns' flat discs (`Natural2`),
/// then the roads' embankments and cuttings (`Height`).
struct WorldLayout {
    /// A road segment copied into the index, so that the nearest-road search reads memory in order.
    struct RoadPiece {
        Vec3 from;
        Vec3 to;
        float width;
        bool bridgeAtStart;
        bool bridgeAtEnd;
    };

    /// No town query reaches farther than this many radii from a centre.
    static constexpr float TownReach = 1.5f;

    std::vector<Town> towns;
    std::vector<Road> roads;  ///< Country roads, then streets.
    std::vector<RoadNode> nodes;
    CellIndex<int> townsByCell;
    CellIndex<RoadPiece> piecesByCell;      ///< Each in every cell whose ground it can shape.
    CellIndex<RoadSegment> segmentsByCell;  ///< Each in the one cell that holds its midpoint and draws it.

    static std::shared_ptr<const WorldLayout> Generate();

    /// The ground with the hub and the towns, but without roads.
    float Natural2(float x, float z) const;
    /// The ground as it is walked on.
    float Height(float x, float z) const;
    /// Also gives the distance from the nearest road's edge.
    float Height(float x, float z, float& roadEdge) const;
    NearestRoad RoadAt(Vec2 point) const;

    /// The town whose radius times `margin` (at most `TownReach`) holds the point, or null.
    const Town* TownAt(Vec3 position, float margin) const;
    /// The name of the town there, else a word for the landscape.
    std::string LocationName(Vec3 position) const;
    /// Roads and streets together.
    float RoadKm() const;

    const RoadNode& NodeOf(const Town& town) const { return nodes[FirstTownNode + town.id]; }
};

}  // namespace mt
