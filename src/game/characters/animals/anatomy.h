#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"
#include "game/characters/animals/coat.h"

namespace mt {

/// The measures of a species, in metres, facing +z. Whatever lies off the middle is given for the right side alone.
struct Anatomy {
    struct Ellipsoid {
        Hide hide;
        Vec3 center, radii;
        float pitch = 0;
        int segments = 16, rings = 10;
    };

    struct Limb {
        Hide hide;
        Vec3 from, to;
        float fromRadius, toRadius;
        int segments;
        float flat = 1;
        std::optional<Vec3> flatAxis;
    };

    /// The solids of one mesh.
    struct Shape {
        std::span<const Ellipsoid> ellipsoids;
        std::span<const Limb> limbs;
    };

    struct LegPair {
        bool front;
        float x, z;
        float upperLength, lowerLength;
        float hipRadius, ankleRadius;
        float leftPhase, rightPhase;  ///< In the gait's cycle, in radians.
        float restUpper, restLower;   ///< Degrees backward; the lower leg's are added to the upper's.
        Vec3 paw;

        /// Where the hips must be for the paws to rest on the ground.
        float HipHeight() const {
            return paw.y * 0.6f + std::cos(Radians(restUpper)) * upperLength +
                   std::cos(Radians(restUpper + restLower)) * lowerLength;
        }
    };

    struct Tail {
        Vec3 at;
        int segments = 0;
        float segmentLength = 0, baseRadius = 0, tipRadius = 0;
    };

    std::span<const LegPair> legs;
    Hide legHide = Hide::Main;
    /// A tall animal's torso, head and tail are measured up from its front hips, and its legs cast shadows.
    bool tall = true;
    float stride = 0.4f;  ///< How far one cycle of the gait takes it.
    Shape torso;
    std::string_view headName = "glava";
    Vec3 headAt;
    Shape head;  ///< From `headAt`, like the tongue and the antler.
    Shape tongue;
    std::span<const Limb> antler;
    Tail tail;
    Vec3 wingAt;
    Shape wing;  ///< From `wingAt`.
};

const Anatomy& AnatomyOf(AnimalKind kind);

}  // namespace mt
