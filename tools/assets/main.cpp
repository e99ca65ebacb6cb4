// Generates one group of the game's resources. The same sources always give the same bytes, and the files are ordinary
// ones that an artist can replace.

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/base/log.h"
#include "materials/materials.h"
#include "people/people.h"
#include "sounds/sounds.h"

namespace mt::assets {
namespace {

struct Group {
    std::string_view name;
    void (*write)(const std::filesystem::path& dataFolder);
};

constexpr Group Groups[] = {
    {"materials", WriteMaterials},
    {"sounds", WriteSounds},
    {"people", WritePeople},
};

int Generate(std::string_view name, const std::filesystem::path& dataFolder) try {
    const auto group = std::ranges::find(Groups, name, &Group::name);
    if (group == std::end(Groups)) throw std::invalid_argument("there is no such group");
    group->write(dataFolder);
    return 0;
} catch (const std::exception& error) {
    Log::Error("Cannot generate {}: {}", name, error.what());
    return 1;
}

}  // namespace
}  // namespace mt::assets

int main(int argc, char** argv) {
    if (argc == 3) return mt::assets::Generate(argv[1], argv[2]);
    mt::Log::Error("Usage: asset_generator GROUP DATA_FOLDER");
    return 2;
}
