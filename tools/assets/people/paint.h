// Brushes. People are painted in space, not in the texture: a painter is asked for the colour at a point of the
// body, in metres, and builds it from masks that run from 0 (outside) to 1 (inside).
#pragma once

#include "people/look.h"

namespace mt::people {

/// A point to paint: where it is on the resting body, and where on its patch (0 to 1 round it and along it).
struct Spot {
    glm::vec3 position;
    float u;
    float v;

    /// Seen from the front, with the left half folded onto the right.
    glm::vec2 Folded() const { return {std::abs(position.x), position.y}; }
};

/// Eases from 0 at `from` to 1 at `to`, in either direction.
float Ramp(float from, float to, float value);
/// A soft hump that is 1 at `center` and all but gone one and a half radii from it.
float Glow(float value, float center, float radius);
float Glow(glm::vec2 point, glm::vec2 center, glm::vec2 radii);
/// A crisp band; `half` is half its width.
float Stripe(float value, float center, float half);
float Oval(glm::vec2 point, glm::vec2 center, glm::vec2 radii);
float Panel(glm::vec2 point, glm::vec2 center, glm::vec2 half);
float Stroke(glm::vec2 point, glm::vec2 from, glm::vec2 to, float half);

/// Noise from -1 to 1 whose blotches are about `size` metres across.
float Mottle(glm::vec3 point, glm::vec3 size);

/// These give a brightness to multiply a colour by.
float Seam(float value, float at);
float Pocket(glm::vec2 point, glm::vec2 center, glm::vec2 half);
float Fabric(glm::vec3 point);
/// Folds that gather round the height `at`.
float Creases(glm::vec3 point, float at, float reach);
float Leather(glm::vec3 point);

}  // namespace mt::people
