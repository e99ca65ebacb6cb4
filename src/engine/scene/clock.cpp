/*
 * Keeps real time, game time and a store of game time that fixed steps have yet to cover.
 * `Advance` opens the frame, then `NextFixedStep` takes steps from the store until it returns
 * false. `_delta` is the fixed step while steps are due and the frame's own delta afterwards.
 */
#include "engine/scene/clock.h"

#include "engine/base/math.h"

namespace mt {
namespace {

constexpr double LongestGameFrame = 1.0 / 3;
constexpr float ShortestFixedStep = 0.001f;
/// A frame exactly one step long takes exactly one step, however the two were rounded.
constexpr double StepTolerance = 1e-7;

}  // namespace

void Clock::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

void Clock::SetFixedStep(float seconds) {
    _fixedStep = std::max(seconds, ShortestFixedStep);
}

float Clock::FixedStepFraction() {
    // The step tolerance can leave `_unstepped` just below 0, hence the clamp.
    return Clamp01(static_cast<float>(_unstepped) / _fixedStep);
}

void Clock::Advance(double realSeconds) {
    ++_frame;
    _realDelta = static_cast<float>(realSeconds);
    _realTime += realSeconds;
    // A stall of 2 s at scale 0.5 counts as 1/3 * 0.5, about 0.17 s of game time.
    _delta = _frameDelta = static_cast<float>(std::min(realSeconds, LongestGameFrame) * _timeScale);
    _time += _delta;
    _unstepped += _delta;
}

bool Clock::NextFixedStep() {
    const bool due = _frameDelta > 0 && _unstepped + StepTolerance >= _fixedStep;
    if (due) _unstepped -= _fixedStep;
    _delta = due ? _fixedStep : _frameDelta;
    return due;
}

void Clock::RestartGameTime() {
    _time = _unstepped = 0;
    _delta = _frameDelta = 0;
}

}  // namespace mt
