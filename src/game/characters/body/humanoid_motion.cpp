/*
 * One call moves a body's remembered state on by a frame: the eased states, the gestures' clocks
 * and the phase of the gait.
 */
#include "game/characters/body/humanoid_motion.h"

namespace mt {
namespace {

constexpr float SlowestGait = 0.15f;

// In full changes a second.
constexpr float CrouchRate = 5;
constexpr float AirRate = 8;
constexpr float TalkRate = 3;
constexpr float FallRate = 1.8f;

/// Steps lengthen with speed, to twice a walker's at a sprint.
float StepLength(float legLength, float speed) {
    // With a leg of 0.85, a step is about 0.75 metres at a speed of 1 and 1.5 at 7.
    return 1.6f * legLength * Lerp(0.55f, 1.1f, InverseLerp(1, 7, speed));
}

}  // namespace

void Gesture::Advance(float seconds) {
    if (!IsRunning()) return;
    _elapsed += seconds;
    if (_elapsed > _seconds) _elapsed = -1;
}

void HumanoidMotion::Advance(const HumanoidInputs& inputs, float seconds) {
    time += seconds;
    crouching = MoveTowards(crouching, inputs.crouch ? 1 : 0, CrouchRate * seconds);
    airborne = MoveTowards(airborne, inputs.grounded ? 0 : 1, AirRate * seconds);
    talking = MoveTowards(talking, inputs.talk ? 1 : 0, TalkRate * seconds);
    fallen = inputs.dead ? MoveTowards(fallen, 1, FallRate * seconds) : 0;

    // This compares with the last frame, so it must come before `wasInAir` is updated; otherwise
    // no landing would start.
    if (inputs.grounded && wasInAir) landing.Start();
    wasInAir = !inputs.grounded;
    for (Gesture* gesture : {&attack, &hit, &use, &landing}) gesture->Advance(seconds);

    if (inputs.speed > SlowestGait) {
        phase = Wrap(phase + Pi * seconds * inputs.speed / StepLength(legLength, inputs.speed), 2 * Pi);
    }
}

}  // namespace mt
