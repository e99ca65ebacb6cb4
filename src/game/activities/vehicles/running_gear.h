#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace mt {

class Node;

/// What is seen of driving: wheels that spin and steer, and a body that follows the slope. None of it touches the
/// physics, where a vehicle is a level box.
class RunningGear {
public:
    std::vector<Ref<Node>> wheelSpin;
    std::vector<Ref<Node>> wheelSteer;
    float wheelR = 0.33f;

    /// `steering` is -1..1.
    void TurnWheels(float speed, float steering, float dt);
    void FollowGround(Node& vehicle, float length, float dt);

private:
    Ref<Node> _body;  ///< Found on first use.
    float _spinDegrees = 0;
    float _steerDegrees = 0;
};

}  // namespace mt
