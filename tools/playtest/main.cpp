/*
 * Turns the command line into one job and returns that job's result as the exit code. Options are
 * taken out of the words first, wherever they stand, so that what is left is the job and its own
 * arguments. Whatever fits no job ends in the usage text.
 */
#include <fmt/format.h>

#include "engine/app/platform.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "rig.h"

namespace {

constexpr std::string_view Usage = R"(usage: playtest [--seed N] [--touch] [--size WxH] [JOB]
  (no job)               play the script and print its report; fails if a check does
  --password TEXT        the same, with this password on the server that the script hosts
  --shots DIR [NAME...]  write a picture of every view and window, or of the named ones, at 1280x720 or --size
  --bench [NAME]         measure speed and memory: all, or loading, simulation, lowest, default,
                         server or first-use)";

}

int main(int argc, char** argv) {
    using namespace mt;
    // Gets the untouched arguments, including the --touch that is dropped from the words below.
    Platform::SetArguments({argv, argv + argc});
    std::vector<std::string> words(argv + 1, argv + argc);
    std::erase(words, "--touch");

    // Also marks a bad option: once it is empty, no job below can match and the usage is printed.
    std::optional<int> seed = 1;
    // The distance is 0 without the option and 1 when its value is missing. In both cases the
    // words stay as they are.
    if (const auto option = std::ranges::find(words, "--seed"); words.end() - option >= 2) {
        seed = Text::ParseInt(option[1]);
        words.erase(option, option + 2);
    }
    Int2 size{1280, 720};
    if (const auto option = std::ranges::find(words, "--size"); words.end() - option >= 2) {
        const std::vector<std::string> sides = Text::Split(option[1], 'x');
        // "640x480" splits into two sides, while "640" gives only one and so leaves both numbers
        // empty.
        const std::optional<int> width = sides.size() == 2 ? Text::ParseInt(sides[0]) : std::nullopt;
        const std::optional<int> height = sides.size() == 2 ? Text::ParseInt(sides[1]) : std::nullopt;
        if (!width || !height) seed.reset();
        size = {width.value_or(0), height.value_or(0)};
        words.erase(option, option + 2);
    }
    if (seed && words.empty()) return PlayScript(*seed, std::nullopt);
    // With a seed, the words cannot be empty here, as that case has just returned; without one,
    // words[0] is not touched.
    if (seed && words[0] == "--password" && words.size() == 2) return PlayScript(*seed, words[1]);
    if (seed && words[0] == "--shots" && words.size() >= 2)
        return TakeShots(*seed, size, words[1], {words.begin() + 2, words.end()});
    if (seed && words[0] == "--bench" && words.size() == 1) return RunBenchmarks(*seed);
    if (seed && words[0] == "--bench" && words.size() == 2) return RunBenchmark(*seed, words[1]);
    Log::Info("{}", Usage);
    // Differs from the 1 of a benchmark or script that failed.
    return 2;
}
