/*
 * Copies vectors between the engine's type and Bullet's; the braces forbid narrowing, so Bullet
 * must use doubles.
 */
#pragma once

// Private to engine/physics.

#include <LinearMath/btVector3.h>

#include "engine/physics/convex.h"

namespace mt {

inline btVector3 ToBullet(DVec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline DVec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace mt
