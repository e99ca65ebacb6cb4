#pragma once

#include <filesystem>

namespace mt::assets {

/// Writes the seven people into "Likovi/" and their shared animation controller into "Animacije/".
/// Throws when a file cannot be written.
void WritePeople(const std::filesystem::path& dataFolder);

}  // namespace mt::assets
