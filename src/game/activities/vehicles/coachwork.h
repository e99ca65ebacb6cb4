#pragma once

#include "engine/base/color.h"
#include "game/activities/vehicles/vehicle_model.h"

namespace mt {

/// Draws one vehicle's body and wheels from its model.
class Coachwork {
public:
    /// A wreck is rusty whatever its colour, and its lights are dead.
    Coachwork(const VehicleModel& model, Color color, bool wreck);

    /// Adds the child "karoserija", and a police car's lettering.
    void BuildBody(Node& vehicle, bool police);
    /// Adds the child "tocak", with its hub toward the side (-1 left, 1 right).
    Node& BuildWheel(Node& pivot, float side) const;

    /// How far from the middle the wheels stand, across the vehicle.
    float HalfTrack() const { return _model.width / 2 - 0.12f; }

private:
    const MaterialPtr& MaterialOf(VehicleModel::Finish finish) const;
    /// A box on the right and its mirror image on the left.
    void AddPair(const MaterialPtr& material, Vec3 right, Vec3 size);

    void AddShell();
    void AddWheelArches();
    void AddDoors(const VehicleModel::CarDetails& details);
    void AddCarFittings(const VehicleModel::CarDetails& details);
    void AddPoliceLivery(Node& vehicle);
    void AddBumpersAndLights();

    const VehicleModel& _model;
    bool _wreck;
    MaterialPtr _paint, _trim, _chrome;
    ProcMesh _body;
};

}  // namespace mt
