#pragma once

namespace mt {

/// What a frame asked of the device, over all its passes.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int programs = 0;  ///< Shader variants built so far, on this frame or before.
    /// Large textures that are uploaded a band a frame, and show clear until they are whole.
    int picturesComingIn = 0;
};

}  // namespace mt
