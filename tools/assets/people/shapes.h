#pragma once

#include "people/patch.h"

namespace mt::assets::people {

/// Marks the rings and knots that the far mesh keeps besides the first and the last.
constexpr bool Key = true;

/// A level cut through a body part: a rounded outline from `back` to `front` in z, centred on `x`.
struct Ring {
    float y;
    float halfWidth;
    float front;
    float back;
    bool key = false;
    float x = 0;
};

/// A stack of rings from the bottom up. Angles are degrees from the front toward +x.
struct Profile {
    std::vector<Ring> rings;
    float squareness = 2;  ///< 2 is an ellipse; more is boxier.

    /// The cut at a share of the way through the list.
    Ring Along(float v) const;
    Ring AtHeight(float y) const;
    Vec3 Point(const Ring& ring, float degrees, float outset = 0) const;
    /// Drops what lies below `y` and starts with the cut there.
    Profile Above(float y) const;
    Profile Below(float y) const;
};

struct Columns {
    int near;
    int far = 0;
};

/// The surface through a profile's rings, with its seam at the back.
Shape Loft(const Profile& profile, Columns columns);

/// A point of a sweep's path, with the radii across the path and along the sweep's `thickAxis`.
struct Knot {
    Vec3 position;
    float width;
    float thickness;
    bool key = false;
};

/// A tube along a path: fingers, locks of hair, straps.
Shape Sweep(std::vector<Knot> knots, Vec3 thickAxis, Columns columns);

/// A box with soft edges.
Shape Pouch(Vec3 center, Vec3 half, Columns columns);

Shape Moved(Shape shape, const std::function<Vec3(Vec3)>& move);
/// The same surface seen from within.
Shape Lining(Shape shape);

/// `count` even steps from 0 to 1.
std::vector<float> Steps(int count);
/// The broken line through points ordered by x, level beyond its ends.
float Curve(std::initializer_list<Vec2> points, float x);
/// Where a closed shape's `u` lies: -180 at the seam, 0 in front.
float Bearing(float u);

}  // namespace mt::assets::people
