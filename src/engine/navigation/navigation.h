#pragma once

// Navigation is meshes of walkable ground baked from the colliders (nav_mesh.h), obstacles that cut holes in them
// (nav_obstacle.h), and agents that walk on them (nav_agent.h). Several meshes may live at once, even above each other;
// they are not joined, and every question goes to the one that is nearest in three dimensions. Main thread only.

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace mt {

struct NavPath {
    std::vector<Vec3> corners;  ///< From the start on; empty when there is no mesh at the start or near the goal.
    bool complete = false;      ///< Otherwise it ends as near to the goal as one can get.
};

class Navigation {
public:
    /// The nearest walkable point, if there is one within that distance.
    static std::optional<Vec3> Nearest(Vec3 position, float within);
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// Of all meshes together.
    static int VertexCount();

    /// Once a frame, after the update: takes in finished bakes, carves, and walks the agents.
    static void Step(float seconds);
};

}  // namespace mt
