#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class Drawable;
class Node;

/// Tells whether a creature is near enough to the camera to be worth drawing, and hides it for its owner. It looks only
/// about twice a second, at uneven intervals, so that a whole crowd never does in one frame.
class DistanceCulling {
public:
    struct Sight {
        float range, rangeOnMobile;
        float shortestInterval, longestInterval;
    };

    explicit DistanceCulling(const Sight& sight) : _sight(sight) {}

    /// Takes charge of all that is drawn at and beneath the node by now.
    void Collect(Node& root);
    /// True while the creature is within range, or there is no camera.
    bool IsNear(Vec3 position, float dt);
    void SetShown(bool shown);

private:
    Sight _sight;
    std::vector<Ref<Drawable>> _drawables;
    float _secondsToLook = 0;
    bool _near = true;
    bool _shown = true;
};

}  // namespace mt
