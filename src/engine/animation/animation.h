#pragma once

// A `Model` is a tree of nodes read from a file; its bones are ordinary nodes, and animating it is posing them. Code
// may do that itself in a late update. Or a `ClipPlayer` does it from the model's clips, told what to play either by
// code or by an `Animator`, which chooses from a few named parameters.

#include "engine/base/math.h"

namespace mt {

class Animation {
public:
    /// Between a frame's updates and its late updates: the animators choose, then the clip players pose.
    static void Step();

    /// False when the ball is surely outside the main camera's view. True when there is no camera.
    static bool MightBeSeen(Vec3 center, float radius);
};

}  // namespace mt
