#pragma once

#include <vector>

#include "engine/base/math.h"

namespace mt {

/// The window's mode and pace. With no window, or off screen, the mode changes nothing.
class Display {
public:
    static Int2 DesktopSize();
    /// The sizes that the main display offers, once for each refresh rate.
    static std::vector<Int2> Modes();

    /// Full screen is a borderless window over the whole desktop; a smaller size there lowers the resolution that
    /// the scene is drawn at.
    static void SetMode(Int2 size, bool fullScreen);
    /// What a smaller full-screen size makes of the scene's resolution: 0..1.
    static float ResolutionFactor();

    /// Frames a second; 0 or less for no limit. There is no vertical sync, and the stepped clock ignores the limit.
    static void SetFrameRateLimit(int limit);
    static int FrameRateLimit();
};

}  // namespace mt
