/*
 * Times the start of a new game and the hub street, first without drawing and then with it, and
 * logs the results. The steps build on one another: the menu leads to the new game, and the street
 * view needs that game.
 */
#include "engine/base/log.h"
#include "engine/base/stopwatch.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "game/playtest/views.h"
#include "rig.h"

namespace mt {
namespace {

void Report(std::string_view name, double value, std::string_view unit, int decimals = 1) {
    Log::Info("{}: {} {}", name, Text::Fixed(value, decimals), unit);
}

/// How long each of so many calls took, in milliseconds, quickest first.
std::vector<double> Time(int calls, const std::function<void()>& call) {
    std::vector<double> times;
    for (int i = 0; i < calls; ++i) {
        const Stopwatch watch;
        call();
        times.push_back(watch.Milliseconds());
    }
    std::ranges::sort(times);
    return times;
}

double Percentile(const std::vector<double>& sorted, int percent) {
    // The index is rounded down: of 600 times, the 99th percentile is at 599 * 99 / 100 = 593. The
    // list must be sorted and not empty.
    return sorted[(sorted.size() - 1) * percent / 100];
}

}  // namespace

int RunBenchmarks(int seed) {
    Rig rig(seed);
    if (Application::IsQuitting()) return 1;
    rig.OpenMenu();
    Report("new game to first frame", Time(1, [&] { rig.NewGame(); })[0], "ms", 0);

    Views::PogledUlica();
    // The street runs on before the timing, so the first steps after the change of view are not
    // counted.
    rig.RunFor(10);
    const std::vector<double> frames = Time(600, [&] { rig.Step(); });
    Report("hub street, frame without drawing, median", Percentile(frames, 50), "ms", 2);
    Report("hub street, frame without drawing, 99th percentile", Percentile(frames, 99), "ms", 2);

    const std::vector<double> drawn = Time(30, [&] {
        rig.Step();
        rig.App().Capture();
    });
    Report("hub street, draw calls", rig.App().Graphics()->Stats().drawCalls, "calls", 0);
    Report("hub street, triangles", rig.App().Graphics()->Stats().triangles, "triangles", 0);
    // Each timed call holds both a step and a capture, so a median of 20 ms reads as 50 frames/s.
    Report("hub street, frame rate", 1000 / Percentile(drawn, 50), "frames/s");
    return 0;
}

}  // namespace mt
