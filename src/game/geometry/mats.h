#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/graphics/material.h"

namespace mt {

/// The game's materials. Each name and each colour gives one instance, shared for the life of the process, so ask
/// freely, and copy a material before changing it. Main thread only.
class Mats {
public:
    /// From the folder "Materijali/". A missing one is reported once and drawn grey.
    static const MaterialPtr& Get(std::string_view name);
    /// One flat colour. Colours that are equal in eight bits a channel share a material.
    static const MaterialPtr& Solid(Color color, float smoothness = 0.3f, float metallic = 0, bool emissive = false);
    /// Like `Solid`, but new and the caller's own to change.
    static MaterialPtr Untextured(Color color, float smoothness = 0.3f, float metallic = 0);
    /// A shared material with one of the resources "uzorak_..." laid over its colour and its glow. It stays plain when
    /// the pattern is missing.
    static const MaterialPtr& Patterned(const MaterialPtr& plain, std::string_view pattern);

    /// For a process that changes its data folder, as tests do: what was read, or found missing, is read again.
    /// Those who hold a material keep it.
    static void Forget();
};

}  // namespace mt
