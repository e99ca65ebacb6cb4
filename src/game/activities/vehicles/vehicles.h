#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "game/activities/vehicles/vehicle_type.h"

namespace mt {

class Builder;
class Node;

/// Assembles every vehicle in the game, ready to drive. Whatever is left to chance (type, paint, a wreck's flat tyres
/// and tilt) follows from one seed, so every peer builds the same vehicle.
class Vehicles {
public:
    /// Parks a vehicle in the container "Vozila", beside the builder's root or, if that has no parent, beneath it.
    /// The material "rdja" makes a wreck. A seed of 0 stands for one made from the pose.
    static Node& Build(const Builder& builder, Vec3 position, float yaw, std::string_view material,
                       int type = VehicleType::Any, int seed = 0);
};

}  // namespace mt
