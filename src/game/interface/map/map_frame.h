#pragma once

#include "engine/base/math.h"

namespace mt {

/// How the ground lies in a map view. View points are canvas units from the view's centre, with y up.
struct MapFrame {
    Vec2 center{};      ///< The ground at the middle of the view.
    float scale = 1;    ///< Canvas units to a metre.
    float heading = 0;  ///< The `MapData::MapAngle` that points up.

    Vec2 ToView(Vec3 world) const { return Turned((center - ToGround(world)) * scale, -heading); }
    /// At height 0.
    Vec3 ToWorld(Vec2 viewPoint) const { return FromGround(center - Turned(viewPoint, heading) / scale); }

    /// Anticlockwise.
    static Vec2 Turned(Vec2 v, float degrees) {
        return v * std::cos(Radians(degrees)) + Vec2(-v.y, v.x) * std::sin(Radians(degrees));
    }
};

}  // namespace mt
