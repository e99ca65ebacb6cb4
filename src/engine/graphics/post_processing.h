#pragma once

#include "engine/base/color.h"
#include "engine/graphics/listed.h"
#include "engine/scene/component.h"

namespace mt {

struct PostSettings {
    float bloomIntensity = 0;  ///< 0 skips the bloom and its cost.
    float bloomThreshold = 0.9f;
    float bloomScatter = 0.7f;  ///< 0..1: how far the glow spreads.
    float exposure = 0;         ///< In stops.
    float contrast = 0;         ///< -100..100, as are the next two.
    float saturation = 0;
    float temperature = 0;  ///< Below zero is colder.
    Color colorFilter = Colors::White;
    float vignetteIntensity = 0;
    float vignetteSmoothness = 0.2f;
    float filmGrain = 0;
};

/// While one is active, cameras that allow it get bloom, ACES tone mapping and this grade. Otherwise light above 1
/// is simply cut off.
class PostProcessing final : public Listed<PostProcessing, Component>, public PostSettings {
public:
    explicit PostProcessing(const PostSettings& settings = {}) : PostSettings(settings) {}
};

}  // namespace mt
