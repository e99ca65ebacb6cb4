#pragma once

#include "engine/base/color.h"
#include "engine/graphics/material.h"

namespace mt {

/// A recipe for fur or plumage, painted from noise.
struct Fur {
    enum Pattern { Plain, Stripes, Spots, Patches };

    Color color;
    Pattern pattern = Plain;
    Color markings = Colors::Clear;
    float smoothness = 0.12f;
    Color third = Colors::Clear;  ///< Of more patches, unless it is clear.

    /// Recipes whose colours are equal in eight bits a channel, alpha aside, share one material for the life of the
    /// process.
    static const MaterialPtr& Get(const Fur& fur);
};

}  // namespace mt
