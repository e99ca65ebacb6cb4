#include "game/playtest/playtest_runner.h"

#include <fmt/chrono.h>

#include "engine/base/text.h"
#include "engine/scene/clock.h"
#include "game/playtest/script.h"
#include "game/playtest/tool_folder.h"

namespace mt {

std::filesystem::path PlaytestRunner::ResultFile() {
    return ToolFile("testovi.txt");
}

std::filesystem::path PlaytestRunner::RequestFile() {
    return ToolFile("test_zahtjev.txt");
}

bool PlaytestRunner::Check(std::string_view name, bool ok, std::string_view info) {
    ++(ok ? _ok : _fail);
    std::string& line = _lines.emplace_back(fmt::format("{}{}", ok ? "[OK]   " : "[PAO]  ", name));
    if (!info.empty()) line += fmt::format("  ({})", info);
    return ok;
}

std::string PlaytestRunner::FramesPerSecond() const {
    return Text::Fixed(1 / _smoothDelta, 0);
}

void PlaytestRunner::Update() {
    _smoothDelta = Lerp(_smoothDelta, Clock::RealDelta(), 0.2f);
}

Routine PlaytestRunner::RunScript() {
    co_await Seconds(1.5f);
    for (const Script::Stretch stretch : Script::Stretches()) co_await stretch(*this);
    Finish();
}

void PlaytestRunner::Finish() {
    Check("Prosječan FPS u editoru", true, FramesPerSecond());
    WriteReport(ResultFile(),
                fmt::format("TESTOVI MORVENA TRUSA (Velmor) — {:%Y-%m-%d %H:%M}\nProšlo: {}, palo: {}\n\n{}",
                            fmt::localtime(std::time(nullptr)), _ok, _fail, Text::Join(_lines, "\n")));
    Log::Info("[MT] testovi gotovi: prošlo {}, palo {}", _ok, _fail);
    _finished = true;
}

}  // namespace mt
