/*
 * Paces frames in one of two ways: with a fixed step it polls the tasks, else it sleeps off what
 * the limit leaves of the period and returns measured time.
 */
#include "engine/app/frame_pacer.h"

#include <thread>

#include "engine/app/display.h"
#include "engine/base/tasks.h"

namespace mt {
namespace {

constexpr double TaskPollSeconds = 0.0002;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

double FramePacer::WaitForFrame() {
    if (_step > 0) {
        while (Tasks::BusyWithShort() || (Tasks::Busy() && _frame.Seconds() < _step)) Sleep(TaskPollSeconds);
        _frame.Restart();
        return _step;
    }
    if (Display::FrameRateLimit() > 0) {
        // Sleep always overruns a little; the next frame makes up for it.
        const double period = 1.0 / Display::FrameRateLimit();
        const double due = period - _overslept;
        Sleep(due - _frame.Seconds());
        // At a limit of 50 the period is 20 ms: waking 1 ms late makes the next frame due after
        // 19. The cap, here 5 ms, keeps one long frame from rushing the next.
        _overslept = Clamp(_frame.Seconds() - due, 0, period / 4);
    }
    const double seconds = _frame.Seconds();
    _frame.Restart();
    return seconds;
}

}  // namespace mt
