#pragma once

#include "engine/base/math.h"

namespace mt {

/// What a body is told to do.
struct HumanoidInputs {
    float speed = 0;   ///< Over the ground.
    float vSpeed = 0;  ///< Upward.
    bool grounded = true;
    bool crouch = false;
    bool talk = false;
    bool dead = false;
    float film = 0;   ///< 0..1: holds a phone up.
    float dance = 0;  ///< 0..1.
};

/// A movement that swells and fades once.
class Gesture {
public:
    explicit Gesture(float seconds) : _seconds(seconds) {}

    /// Also restarts it.
    void Start() { _elapsed = 0; }
    void Advance(float seconds);
    bool IsRunning() const { return _elapsed >= 0; }
    /// From 0 up to 1 and back.
    float Strength() const { return IsRunning() ? std::sin(_elapsed / _seconds * Pi) : 0; }

private:
    float _seconds;
    float _elapsed = -1;
};

/// All that a body's movement remembers from frame to frame. A pose follows from this and the inputs alone, so poses
/// may be skipped while this goes on.
struct HumanoidMotion {
    void Advance(const HumanoidInputs& inputs, float seconds);

    float legLength = 0.85f;
    double time = 0;
    float phase = 0;  ///< Of the gait, in radians: one turn is two steps.

    // How far the body has eased into each state, 0..1.
    float crouching = 0;
    float airborne = 0;
    float talking = 0;
    float fallen = 0;

    Gesture attack{0.45f};
    Gesture hit{0.35f};
    Gesture use{0.6f};
    Gesture landing{0.28f};
    bool wasInAir = false;
};

}  // namespace mt
