#pragma once

namespace mt {

/// What a frame asked of the device, over all its passes.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace mt
