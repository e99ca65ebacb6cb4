#pragma once

#include <filesystem>

namespace mt::assets {

/// Fills "Materijali/": a JSON file for each material, with its colour and normal maps beside it as PNG files.
void WriteMaterials(const std::filesystem::path& dataFolder);

}  // namespace mt::assets
