#pragma once

#include "game/geometry/building_plan.h"
#include "game/geometry/facade_side.h"
#include "game/geometry/mesh_batch.h"
#include "game/world/generation/seeded_random.h"

namespace mt {

class Builder;
struct FacadeStyle;

/// Dresses a building's shell with bands, windows, balconies, shop fronts and roof equipment.
///
/// The detail is only to be looked at. It comes from a generator of its own whose seed moves on with every facade,
/// so it differs between scenes and peers, and nothing may depend on it.
class Facade {
public:
    static void Build(Builder& builder, const BuildingPlan& plan);

private:
    Facade(Builder& builder, const BuildingPlan& plan);

    void DressSide(const FacadeSide& side);
    void AddMasonryTrim(const FacadeSide& side) const;
    void AddWindows(const FacadeSide& side, int firstFloor);
    void AddWindow(const FacadeSide& side, Vec3 center);
    void AddPillars();
    void DressRoof();
    void AddParapets(float roofTop);
    void AddAirConditioners(float roofTop);
    void AddAntenna(Vec3 foot);
    void AddWaterTank(Vec3 foot);

    Builder& _builder;
    const BuildingPlan& _plan;
    const FacadeStyle& _style;
    int _floors;
    SeededRandom _random;
    MeshBatch _batch;
};

}  // namespace mt
