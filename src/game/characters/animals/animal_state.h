#pragma once

#include "engine/base/math.h"

namespace mt {

/// What an animal is up to. Its mind writes this and its body shows it.
struct AnimalState {
    Vec3 home;        ///< It wanders around here.
    float speed = 0;  ///< Over the ground, now.
    float wait = 0;   ///< Seconds until it moves on; for a pigeon, until it is back.
    float grazeT = 0;
    float purrT = 0;
    float peck = 0;       ///< 0..1: how low a pigeon holds its head.
    float strutTime = 0;  ///< A pigeon's own clock, which runs while it is seen on the ground.
    bool resting = false;
    bool fleeing = false;
    bool following = false;
    bool flying = false;
    bool visible = true;  ///< Near enough to the camera to be drawn.
};

}  // namespace mt
