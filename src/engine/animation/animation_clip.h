#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace mt {

/// A node's place in its parent's space.
struct LocalPose {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1};
};

/// The keys of one property of one node.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    size_t node = 0;  ///< Among the model's nodes.
    Property property = Property::Position;
    bool stepped = false;      ///< Jumps from key to key.
    std::vector<float> times;  ///< Ascending, and never empty.
    std::vector<Vec4> values;  ///< One for each time; rotations as x, y, z, w.

    /// Writes the property's value at that time, holding the first and last keys beyond the ends.
    void Sample(float time, LocalPose& pose) const;
};

struct AnimationClip {
    std::string name;
    float duration = 0;
    std::vector<AnimationTrack> tracks;
};

}  // namespace mt
