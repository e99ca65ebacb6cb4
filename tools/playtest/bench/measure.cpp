/*
 * Reads clocks and memory from Linux and turns them into the figures that the benchmarks print. A
 * Meter notes three clocks when made and gives the differences when read; a FrameLog makes one for
 * each frame and ranks the results afterwards. Failed checks throw, which ends the running
 * benchmark.
 */
#include "playtest/bench/measure.h"

#include <ctime>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graphics/texture.h"
#include "playtest/rig.h"

namespace mt::Bench {
namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Reads word by word up to the field's name, which must include its colon, and takes the number
// after it: 2048 kB gives 2 MB. If the process is gone or the field is missing, the stream fails
// and so does the check.
double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    Require(!status.fail(), "The system does not tell a process's memory.");
    return kilobytes / 1024;
}

}  // namespace

void Report(std::string_view name, double value, std::string_view unit, int decimals) {
    Log::Info("{}: {} {}", name, Text::Fixed(value, decimals), unit);
}

// The two figures may come from different frames.
void ReportWorst(std::string_view name, const FrameLog& frames) {
    const Cost worst = frames.Percentile(100);
    Report(name, worst.wall, "ms");
    Report(fmt::format("{}, main thread", name), worst.mainThread, "ms of processor");
}

void Require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

double MillisecondsSinceProcessStart() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string ticks;
    // Leaves the 22nd word in ticks, the start counted from boot. Counting words works only while
    // the program's name has no space.
    for (int field = 0; field < StartTimeField; ++field) stat >> ticks;
    // At 100 ticks a second, 5000 ticks are 50 s after boot; with 51.2 s on the clock the process
    // is 1200 ms old. One tick, here 10 ms, is the finest difference.
    return (Seconds(CLOCK_BOOTTIME) - std::stod(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock = 0;
    Require(clock_getcpuclockid(process, &clock) == 0, "The system does not tell a process's time.");
    return Seconds(clock);
}

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM:");
}

// The first clock is that of the calling thread, so a meter must be made and read on the same
// thread.
Meter::Meter() : _mainThread(Seconds(CLOCK_THREAD_CPUTIME_ID)), _allThreads(Seconds(CLOCK_PROCESS_CPUTIME_ID)) {}

Cost Meter::Read() const {
    return {.wall = _watch.Milliseconds(),
            .mainThread = (Seconds(CLOCK_THREAD_CPUTIME_ID) - _mainThread) * 1000,
            .allThreads = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - _allThreads) * 1000};
}

FrameLog::FrameLog(Rig& rig) : _rig(rig), _pacer(Rig::FrameSeconds) {}

void FrameLog::Step() {
    _pacer.WaitForFrame();
    const Meter meter;
    _rig.Step();
    _costs.push_back(meter.Read());
}

void FrameLog::StepAndDraw(const std::function<void()>& first) {
    // The wait comes before the meter is made, or each frame would seem to last at least as long
    // as the pacer's.
    _pacer.WaitForFrame();
    const Meter meter;
    if (first) first();
    _rig.Step();
    _rig.App().Capture();
    _costs.push_back(meter.Read());
}

// Needs at least one logged frame. It works on a copy, so the log keeps its order.
Cost FrameLog::Percentile(int percent) const {
    std::vector<Cost> ranked = _costs;
    // Of 45 frames, 50 picks index 22, the middle one, and 100 picks index 44, the last.
    const auto nth = ranked.begin() + (std::ssize(ranked) - 1) * percent / 100;
    Cost cost;
    for (const auto measure : {&Cost::wall, &Cost::mainThread, &Cost::allThreads}) {
        // Ordered anew for each measure, so the three values returned can belong to three
        // different frames.
        std::ranges::nth_element(ranked, nth, {}, measure);
        cost.*measure = (*nth).*measure;
    }
    return cost;
}

}  // namespace mt::Bench
