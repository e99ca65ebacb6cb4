/*
 * Runs the script as a coroutine while the per-frame update goes on beside it. The stretches
 * record their checks here, which gather as lines and two counters until Finish turns them into
 * the report. Meanwhile Update smooths the frame time and notes when each influencer begins to
 * film, which a stretch can read through LastNoticed.
 */
#include "game/playtest/playtest_runner.h"

#include <fmt/chrono.h>

#include "engine/base/text.h"
#include "engine/scene/clock.h"
#include "game/characters/people/pedestrian.h"
#include "game/playtest/script.h"
#include "game/playtest/tool_folder.h"

namespace mt {

std::filesystem::path PlaytestRunner::ResultFile() {
    return ToolFile("testovi.txt");
}

std::filesystem::path PlaytestRunner::RequestFile() {
    return ToolFile("test_zahtjev.txt");
}

// A failed check "X" with info "y" becomes "[PAO]  X  (y)". Both tags are seven characters wide,
// so the names line up.
bool PlaytestRunner::Check(std::string_view name, bool ok, std::string_view info) {
    ++(ok ? _ok : _fail);
    std::string& line = _lines.emplace_back(fmt::format("{}{}", ok ? "[OK]   " : "[PAO]  ", name));
    if (!info.empty()) line += fmt::format("  ({})", info);
    return ok;
}

std::string PlaytestRunner::FramesPerSecond() const {
    // A smoothed frame of 0.02 s gives "50"; before the first measured frame there is nothing to
    // divide by, hence "-".
    const std::string rate = _smoothDelta > 0 ? Text::Fixed(1 / _smoothDelta, 0) : "-";
    return fmt::format("{} sličica/s stvarnog vremena{}", rate, framesAreDrawn ? "" : ", bez crtanja");
}

std::optional<double> PlaytestRunner::LastNoticed(const Pedestrian& who) const {
    const auto watched = std::ranges::find(_influencers, &who, [](const Watched& one) { return one.who.Get(); });
    return watched == _influencers.end() ? std::nullopt : watched->noticed;
}

void PlaytestRunner::Update() {
    MeasureFrame();
    WatchInfluencers();
}

void PlaytestRunner::MeasureFrame() {
    constexpr double Smoothing = 0.2;
    const double delta = _sinceLastFrame.Seconds();
    _sinceLastFrame.Restart();
    // The first frame sets the value and later ones pull it a fifth of the way: from 0.020 s, a
    // frame of 0.030 s gives 0.022.
    _smoothDelta = _smoothDelta > 0 ? _smoothDelta + (delta - _smoothDelta) * Smoothing : delta;
}

// Filming the player begins only when an influencer notices him, and it outlasts a frame.
void PlaytestRunner::WatchInfluencers() {
    std::erase_if(_influencers, [](const Watched& one) { return !one.who; });
    for (Pedestrian& person : Pedestrian::All) {
        if (!person.IsInfluencer()) continue;
        auto watched = std::ranges::find(_influencers, &person, [](const Watched& one) { return one.who.Get(); });
        // The insertion may move the whole vector, so the iterator it returns replaces the old
        // one.
        if (watched == _influencers.end()) watched = _influencers.insert(watched, {.who = person});
        // Only the change from not filming to filming is stamped, so `filming` must be updated
        // after this test.
        if (person.FilmingPlayer() && !watched->filming) watched->noticed = Clock::PreciseTime();
        watched->filming = person.FilmingPlayer();
    }
}

Routine PlaytestRunner::RunScript() {
    co_await Seconds(1.5f);
    for (const Script::Stretch stretch : Script::Stretches()) co_await stretch(*this);
    Finish();
}

void PlaytestRunner::Finish() {
    // Recorded before the report is formatted, so this line is counted among the passes.
    Check("Prosječan FPS u editoru", true, FramesPerSecond());
    const std::string report =
        fmt::format("TESTOVI MORVENA TRUSA (Velmor) — {:%Y-%m-%d %H:%M}\nProšlo: {}, palo: {}\n\n{}",
                    fmt::localtime(std::time(nullptr)), _ok, _fail, Text::Join(_lines, "\n"));
    if (WriteReport(ResultFile(), report)) _report = report;
    Log::Info("[MT] testovi gotovi: prošlo {}, palo {}", _ok, _fail);
    // Set last, and also when writing failed, so whoever waits for IsFinished finds the report
    // already settled.
    _finished = true;
}

}  // namespace mt
