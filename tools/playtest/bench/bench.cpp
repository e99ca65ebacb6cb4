#include "playtest/bench/bench.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "playtest/rig.h"
#include "support/process.h"

namespace mt {
namespace {

constexpr double LongestRunSeconds = 600;

struct Benchmark {
    std::string_view name;
    void (*run)(int seed);
};

constexpr std::array Benchmarks{
    Benchmark{"loading", Bench::Loading},        Benchmark{"simulation", Bench::Simulation},
    Benchmark{"lowest", Bench::DrawingAtLowest}, Benchmark{"default", Bench::DrawingAtDefault},
    Benchmark{"server", Bench::Server},          Benchmark{"first-use", Bench::FirstUse},
};

/// Runs this tool again for one benchmark, and passes on what it prints but for the game's own log. The driver keeps
/// its compiled shaders in the given folder.
bool RunApart(std::string_view name, int seed, const TemporaryFolder& cache, std::string_view prefix = "") {
    Process child({Built("playtest"), "--seed", std::to_string(seed), "--bench", std::string(name)},
                  {"XDG_CACHE_HOME=" + cache.Path().string(), "MESA_SHADER_CACHE_DIR=" + cache.Path().string()});
    const bool succeeded = child.Wait(LongestRunSeconds) == 0;
    for (const std::string& line : Text::Split(child.Output(), '\n')) {
        if (!line.empty() && !(succeeded && line.starts_with('['))) Log::Info("{}{}", prefix, line);
    }
    if (!succeeded) Log::Error("The benchmark '{}' did not reach its end.", name);
    return succeeded;
}

}  // namespace

int RunBenchmarks(int seed) {
    // Graphics drivers keep compiled shaders on disk, so the first run ever is slower than all later ones.
    const TemporaryFolder cache, firstUseCache;
    bool succeeded = RunApart("loading", seed, cache, "first run ever, ");
    succeeded &= RunApart("first-use", seed, firstUseCache, "first run ever, ");
    for (const Benchmark& benchmark : Benchmarks) succeeded &= RunApart(benchmark.name, seed, cache);
    return succeeded ? 0 : 1;
}

int RunBenchmark(int seed, std::string_view name) try {
    const auto* const benchmark = std::ranges::find(Benchmarks, name, &Benchmark::name);
    if (benchmark == Benchmarks.end()) throw std::runtime_error(fmt::format("There is no benchmark '{}'.", name));
    benchmark->run(seed);
    return 0;
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return 1;
}

}  // namespace mt
