#pragma once

#include <filesystem>
#include <future>
#include <string_view>
#include <vector>

namespace mt::assets {

/// Makes missing folders. Throws when the file cannot be written, which fails the build.
void WriteAsset(const std::filesystem::path& file, std::string_view content);

/// Calls `make` for all the recipes at once and passes on the first exception.
template <class Recipes, class Make>
void MakeEach(const Recipes& recipes, Make make) {
    std::vector<std::future<void>> jobs;
    for (const auto& recipe : recipes) jobs.push_back(std::async(std::launch::async, make, std::cref(recipe)));
    for (std::future<void>& job : jobs) job.get();
}

}  // namespace mt::assets
