#pragma once

#include <string_view>

namespace mt {

inline constexpr std::string_view MenuScene = "Meni";
inline constexpr std::string_view GameScene = "Igra";

/// Makes the two scenes known to `Scene::Load`. Each holds one root component, which builds the rest.
void DefineScenes();

}  // namespace mt
