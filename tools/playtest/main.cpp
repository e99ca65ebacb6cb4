#include <fmt/format.h>

#include "engine/app/platform.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "rig.h"

namespace {

constexpr std::string_view Usage = R"(usage: playtest [--seed N] [--touch] [JOB]
  (no job)               play the script and print its report; fails if a check does
  --password TEXT        the same, with this password on the server that the script hosts
  --shots DIR [NAME...]  write a picture of every view and window, or of the named ones
  --bench [NAME]         measure speed and memory: all, or loading, simulation, lowest, default or server)";

}

int main(int argc, char** argv) {
    using namespace mt;
    Platform::SetArguments({argv, argv + argc});
    std::vector<std::string> words(argv + 1, argv + argc);
    std::erase(words, "--touch");

    std::optional<int> seed = 1;
    if (const auto option = std::ranges::find(words, "--seed"); words.end() - option >= 2) {
        seed = Text::ParseInt(option[1]);
        words.erase(option, option + 2);
    }
    if (seed && words.empty()) return PlayScript(*seed, std::nullopt);
    if (seed && words[0] == "--password" && words.size() == 2) return PlayScript(*seed, words[1]);
    if (seed && words[0] == "--shots" && words.size() >= 2)
        return TakeShots(*seed, words[1], {words.begin() + 2, words.end()});
    if (seed && words[0] == "--bench" && words.size() == 1) return RunBenchmarks(*seed);
    if (seed && words[0] == "--bench" && words.size() == 2) return RunBenchmark(*seed, words[1]);
    Log::Info("{}", Usage);
    return 2;
}
