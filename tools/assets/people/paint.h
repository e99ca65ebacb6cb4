// Brushes. People are painted in space, not in the texture: a painter is asked for the colour at a point of the
// body, in metres, and builds it from masks that run from 0 (outside) to 1 (inside).
#pragma once

#include "people/look.h"
#include "ramp.h"

namespace mt::assets::people {

/// A point to paint: where it is on the resting body, and where on its patch (0 to 1 round it and along it).
struct Spot {
    Vec3 position;
    float u;
    float v;

    /// Seen from the front, with the left half folded onto the right.
    Vec2 Folded() const { return {std::abs(position.x), position.y}; }
};

/// A soft hump that is 1 at `center` and all but gone one and a half radii from it.
float Glow(float value, float center, float radius);
float Glow(Vec2 point, Vec2 center, Vec2 radii);
/// A crisp band; `half` is half its width.
float Stripe(float value, float center, float half);
float Oval(Vec2 point, Vec2 center, Vec2 radii);
float Panel(Vec2 point, Vec2 center, Vec2 half);
float Stroke(Vec2 point, Vec2 from, Vec2 to, float half);

/// Noise from -1 to 1 whose blotches are about `size` metres across.
float Mottle(Vec3 point, Vec3 size);

/// These give a brightness to multiply a colour by.
float Seam(float value, float at);
float Pocket(Vec2 point, Vec2 center, Vec2 half);
float Fabric(Vec3 point);
/// Folds that gather round the height `at`.
float Creases(Vec3 point, float at, float reach);
float Leather(Vec3 point);

}  // namespace mt::assets::people
