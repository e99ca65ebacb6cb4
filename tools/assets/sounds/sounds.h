#pragma once

#include <filesystem>

namespace mt::assets {

/// Fills "Audio/" with a 16-bit WAV file for each clip.
void WriteSounds(const std::filesystem::path& dataFolder);

}  // namespace mt::assets
