#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class BoxCollider;
class CapsuleCollider;
class ChunkStreamer;
class Node;

/// Makes the trees and rocks around the player solid: two small pools of colliders are moved onto the nearest of them
/// four times a second.
class FloraColliders {
public:
    explicit FloraColliders(Node& root);

    /// Once a frame.
    void Update(const ChunkStreamer& chunks, Vec3 center);

private:
    std::vector<Ref<CapsuleCollider>> _trunks;
    std::vector<Ref<BoxCollider>> _boulders;
    float _secondsToRefresh = 0;
};

}  // namespace mt
