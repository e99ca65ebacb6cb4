#pragma once

namespace mt {

enum class QualityLevel { Low, Medium, High };

/// What the player asks of the renderer, read anew each frame. A device gives what it can: a software rasteriser has
/// no multisampling, no anisotropy and a render scale of at most 1.
struct Quality {
    /// Low has no normal maps or stains, harder shadows and less detail. Each step up shadows one more local light.
    QualityLevel level = QualityLevel::Medium;
    bool shadows = true;
    bool halfSizeTextures = false;
    bool anisotropicFiltering = true;
    float detailBias = 1;   ///< Above 1, small things and fine meshes are kept for longer.
    float renderScale = 1;  ///< The scene's resolution over the screen's. The interface is always sharp.
    int samples = 1;        ///< For multisampling.

    static Quality& Current() {
        static Quality current;
        return current;
    }
};

}  // namespace mt
