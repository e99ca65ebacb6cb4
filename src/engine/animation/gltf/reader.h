#pragma once

#include <filesystem>
#include <string_view>

#include "engine/animation/model.h"

namespace mt::gltf {

/// Far beyond any model of ours, and any file that one names; players may put their own in the folders.
constexpr size_t MostFileBytes = 64 << 20;

/// Throws when the bytes are not a sound glTF binary. It holds all it needs, or names files beside it in `folder`.
Model ReadBinary(std::string_view bytes, const std::filesystem::path& folder);

}  // namespace mt::gltf
