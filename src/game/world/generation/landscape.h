#pragma once

#include "engine/base/bounds.h"

namespace mt {

/// The island before anyone built on it: pure functions of world x and z, the same on every device and thread.
struct Landscape {
    static constexpr float Half = 12000;  ///< Half the side of the world square.
    static constexpr float SeaLevel = -2;
    static constexpr Rect WorldRect{-Half, -Half, 2 * Half, 2 * Half};
    /// Cut out of the terrain for the hand-built hub.
    static constexpr Rect HubHole{-160, -190, 320, 290};
    /// What counts as being in the hub.
    static constexpr Rect HubRect{-145, -178, 290, 266};

    /// Hills and ridged mountains that sink to the sea floor far from the origin.
    static float Natural(float x, float z);
    /// `Natural`, eased down to the hub's flat floor.
    static float NaturalHub(float x, float z);
    /// The distance to `HubHole`; 0 inside it.
    static float HubDist(float x, float z);
    /// How burnt the plain is, 0 to 1.
    static float Scorch(float x, float z);
    /// How dense the forest is, 0 to 1.
    static float Forest(float x, float z);

    static bool InHub(Vec3 position) { return HubRect.Contains(ToGround(position)); }
};

}  // namespace mt
