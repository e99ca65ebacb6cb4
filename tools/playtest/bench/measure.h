#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/app/frame_pacer.h"
#include "engine/base/stopwatch.h"

namespace mt {

class Rig;

namespace Bench {

class FrameLog;

void Report(std::string_view name, double value, std::string_view unit, int decimals = 0);
/// The worst frame's time, and the most processor time that the main thread gave one frame, which says more on a
/// busy machine.
void ReportWorst(std::string_view name, const FrameLog& frames);
/// Ends the benchmark as failed unless the condition holds.
void Require(bool condition, std::string_view complaint);

double MillisecondsSinceProcessStart();
/// Of all the process's threads together.
double ProcessorSeconds(pid_t process = getpid());
double ResidentMegabytes(pid_t process = getpid());
double PeakMegabytes(pid_t process = getpid());

/// What something took, in milliseconds. Processor time says more than the clock's on a machine that has other work.
struct Cost {
    double wall = 0;
    double mainThread = 0;
    double allThreads = 0;
};

/// Measures the cost of what happens from its making on.
class Meter {
public:
    Meter();
    Cost Read() const;

private:
    Stopwatch _watch;
    double _mainThread;
    double _allThreads;
};

/// The costs of a run of frames.
class FrameLog {
public:
    explicit FrameLog(Rig& rig);

    void Step();
    /// Whatever is given happens within the measured frame, before its step.
    void StepAndDraw(const std::function<void()>& first = nullptr);
    /// Each of the three is ranked by itself; 100 is the worst.
    Cost Percentile(int percent) const;

private:
    Rig& _rig;
    FramePacer _pacer;  ///< Waits for the workers off the meter, so that the application's own has nothing to wait for.
    std::vector<Cost> _costs;
};

}  // namespace Bench
}  // namespace mt
