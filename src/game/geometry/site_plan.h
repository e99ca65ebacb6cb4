#pragma once

#include <vector>

#include "engine/base/bounds.h"
#include "engine/scene/ref.h"

namespace mt {

class Node;

/// Remembers where buildings and rocks stand, to keep the two apart.
class SitePlan {
public:
    /// Destroys the rocks that are in the building's way.
    void AddBuilding(Rect footprint);
    bool HasRoomForRock(Vec2 point, float radius) const;
    void AddRock(Node& rock, Vec2 point, float radius);

private:
    struct PlacedRock {
        Ref<Node> node;
        Vec2 point;
        float radius;
    };

    std::vector<Rect> _footprints;
    std::vector<PlacedRock> _rocks;
};

}  // namespace mt
