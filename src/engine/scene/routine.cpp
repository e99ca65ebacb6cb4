/*
 * Suspends coroutines on a condition and resumes them by polling. A `Wait` writes the waiting
 * coroutine, its condition and the frame into the `RunningRoutine`, so `Poll` resumes the
 * innermost one directly, however deeply routines are nested. A nested routine that ends hands
 * control back to its caller without another poll.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"

namespace mt {
namespace {

/// Frame times are rounded, so that fifty frames of 0.02 s may add up to a hair less than a second.
constexpr double WaitTolerance = 1e-5;

Wait ForTime(double (*now)(), float seconds) {
    return Wait([now, end = now() + seconds - WaitTolerance] { return now() >= end; });
}

}  // namespace

void Wait::await_suspend(Routine::Handle waiter) {
    RunningRoutine& running = *waiter.promise().running;
    running._waiter = waiter;
    running._isWaitOver = std::move(_isOver);
    running._waitFrame = Clock::Frame();
}

Wait NextFrame() {
    return Wait(nullptr);
}

Wait Seconds(float seconds) {
    return ForTime(Clock::PreciseTime, seconds);
}

Wait RealSeconds(float seconds) {
    return ForTime(Clock::PreciseRealTime, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

RunningRoutine::RunningRoutine(Routine routine) : _routine(std::move(routine)), _waiter(_routine._handle) {
    // The promise keeps a raw pointer to this record, which must therefore stay at its address.
    _waiter.promise().running = this;
}

void RunningRoutine::Poll() {
    // Even `Seconds(0)` lasts until a later frame, because the frame in which the wait began is
    // refused here.
    if (IsOver() || _waitFrame == Clock::Frame()) return;
    if (!_isWaitOver || _isWaitOver()) _waiter.resume();
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) running->Stop();
}

}  // namespace mt
