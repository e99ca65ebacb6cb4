#include "engine/app/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace mt {
namespace {

constexpr Int2 SmallestSize{640, 360};
constexpr std::string_view OffScreenDriver = "offscreen";

Window* current = nullptr;

/// With no display to be had, SDL silently falls back to a driver whose windows nobody can see.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == OffScreenDriver || driver == "dummy") && !(asked && driver == asked);
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn into the renderer's own targets.
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    auto window = std::make_unique<Window>(options.offScreen);
    error = window->Create(options);
    return error.empty() ? std::move(window) : nullptr;
}

Window* Window::Current() {
    return current;
}

Window::Window(bool offScreen) : _offScreen(offScreen) {
    current = this;
}

Window::~Window() {
#ifdef __SANITIZE_ADDRESS__
    // Now and not at exit: once the GL driver is unloaded, all that it keeps for good would count as leaked.
    __lsan_do_leak_check();
#endif
    current = nullptr;
    if (_context) SDL_GL_DeleteContext(_context);
    if (_handle) SDL_DestroyWindow(_handle);
    SDL_Quit();
}

std::string Window::Create(const Options& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (_offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffScreenDriver.data(), SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fmt::format("There is no display: {}", SDL_GetError());
    if (FellBackToInvisibleDriver()) return "There is no display to open a window on.";

    AskForGles3();
    constexpr Uint32 Flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    _handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, Flags);
    if (_handle) _context = SDL_GL_CreateContext(_handle);
    if (!_context) return fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError());

    if (!_offScreen) SDL_SetWindowMinimumSize(_handle, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(0);  // The frame-rate limit paces the game.
    return {};
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_handle) & SDL_WINDOW_MINIMIZED;
}

Int2 Window::DesktopSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_handle), &mode) != 0) return PixelSize();
    return {mode.w, mode.h};
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(_handle, &size.x, &size.y);
    return size;
}

void Window::SetMode(Int2 size, bool fullScreen) {
    // Asking again for the same leaves alone a window that the player has moved or resized since.
    if (_offScreen || (size == _askedSize && fullScreen == _askedFullScreen)) return;
    _askedSize = size;
    _askedFullScreen = fullScreen;

    // Sized by hand for full screen too, which is all that it takes where no window manager runs.
    const Int2 windowSize = fullScreen ? DesktopSize() : glm::max(size, SmallestSize);
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(_handle));
    if (!fullScreen) SDL_SetWindowFullscreen(_handle, 0);
    SDL_SetWindowSize(_handle, windowSize.x, windowSize.y);
    SDL_SetWindowPosition(_handle, centered, centered);
    if (fullScreen) SDL_SetWindowFullscreen(_handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
    if (_offScreen) return;
    if (!std::exchange(_shown, true)) SDL_ShowWindow(_handle);
    SDL_GL_SwapWindow(_handle);
}

}  // namespace mt
