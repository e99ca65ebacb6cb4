#pragma once

#include "engine/base/stopwatch.h"

namespace mt {

/// Decides when the next frame begins and how long the last one was.
class FramePacer {
public:
    /// With a step above 0 every frame is said to last that long, and frames come as fast as they can. But a frame
    /// waits for short tasks to end, and long ones hold it to real time: what a test sees does not depend on the
    /// machine.
    explicit FramePacer(double step) : _step(step) {}

    /// Sleeps as needed and returns the frame's time in seconds.
    double WaitForFrame();

private:
    double _step;
    Stopwatch _frame;
    double _overslept = 0;
};

}  // namespace mt
