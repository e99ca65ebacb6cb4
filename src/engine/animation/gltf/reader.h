#pragma once

#include <string_view>

#include "engine/animation/model.h"

namespace mt::gltf {

/// Throws when the bytes are not a sound glTF binary.
Model ReadBinary(std::string_view bytes);

}  // namespace mt::gltf
