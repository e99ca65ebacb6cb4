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
    /// A vehicle that turns up during play, at a pose in the world. It belongs to no town, so it lasts as long as the
    /// scene, and its looks are drawn from `Random`. `index` is its `VehicleIdentity`.
    static Node& Deliver(int type, Vec3 position, float yaw, int index);
};

}  // namespace mt
