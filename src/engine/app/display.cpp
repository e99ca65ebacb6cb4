/*
 * Answers from the open window while it is visible, and from a fixed size otherwise. The
 * resolution factor and frame-rate limit are process-wide values that are only kept here: drawing
 * reads the one, the frame pacer the other.
 */
#include "engine/app/display.h"

#include <SDL.h>

#include "engine/app/window.h"

namespace mt {
namespace {

constexpr Int2 CommonDesktop{1920, 1080};

float resolutionFactor = 1;
int frameRateLimit = 0;

Window* VisibleWindow() {
    Window* window = Window::Current();
    return window && !window->IsOffScreen() ? window : nullptr;
}

}  // namespace

Int2 Display::DesktopSize() {
    return VisibleWindow() ? VisibleWindow()->DesktopSize() : CommonDesktop;
}

std::vector<Int2> Display::Modes() {
    if (!VisibleWindow()) return {CommonDesktop};
    std::vector<Int2> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(0, i, &mode) == 0) modes.emplace_back(mode.w, mode.h);
    }
    return modes;
}

void Display::SetMode(Int2 size, bool fullScreen) {
    if (!VisibleWindow()) return;
    VisibleWindow()->SetMode(size, fullScreen);
    // By height alone: 720 lines on a desktop of 1440 give 0.5. Sizes above the desktop's stay at
    // 1, and leaving full screen resets it.
    resolutionFactor = fullScreen ? Clamp(static_cast<float>(size.y) / DesktopSize().y, 0.25f, 1) : 1;
}

float Display::ResolutionFactor() {
    return resolutionFactor;
}

void Display::SetFrameRateLimit(int limit) {
    frameRateLimit = limit;
}

int Display::FrameRateLimit() {
    return frameRateLimit;
}

}  // namespace mt
