#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace mt {

/// The system's window with a current OpenGL ES 3.0 context. The game reaches it through `Display`.
class Window {
public:
    struct Options {
        std::string title;
        Int2 size;
        bool offScreen = false;  ///< Needs no display, and keeps its size whatever the game asks for.
    };

    /// Null, with the reason in `error`, when there is no display or no GL.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    /// The one that is open, or null.
    static Window* Current();

    explicit Window(bool offScreen);
    Window(const Window&) = delete;
    ~Window();

    SDL_Window& Handle() const { return *_handle; }
    bool IsOffScreen() const { return _offScreen; }
    bool IsMinimized() const;
    Int2 DesktopSize() const;
    /// The size of the picture, which on a HiDPI display is more than the window's.
    Int2 PixelSize() const;

    void SetMode(Int2 size, bool fullScreen);
    /// Shows the frame that was just drawn, and with the first one the window itself.
    void Present();

private:
    std::string Create(const Options& options);

    SDL_Window* _handle = nullptr;
    void* _context = nullptr;
    bool _offScreen;
    bool _shown = false;
    Int2 _askedSize;
    bool _askedFullScreen = false;
};

}  // namespace mt
