#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/frame_pacer.h"
#include "engine/base/math.h"

namespace mt {

class SdlInput;
class Renderer;
class Window;
struct Bitmap;

enum class Output {
    Window,
    OffScreen,  ///< GL with no display and no sound device.
    None,       ///< No graphics and no sound at all.
};

/// The main loop, and the owner of the window. One exists at a time; its end is the scene's too.
class Application {
public:
    struct Options {
        std::string title;
        Output output = Output::Window;
        Int2 size{1280, 720};
        double step = 0;  ///< Above 0, the stepped clock's frame time; else the clock is real.
    };

    explicit Application(const Options& options);
    Application(const Application&) = delete;
    ~Application();

    /// Loads a scene and runs frames until `Quit`, a closed window, SIGINT, SIGTERM or SIGHUP. Returns the exit code.
    int Run(std::string_view firstScene);

    /// Runs one frame, for those who drive the loop themselves.
    void Step();

    /// Draws the scene and the interface as they are now and reads the picture back; it is empty without graphics.
    /// Off screen, this is the only drawing that is done.
    Bitmap Capture();
    /// Null without graphics.
    static const Renderer* Graphics();

    /// Ends the run once the frame is over. The first code given holds.
    static void Quit(int exitCode = 0);
    /// Also true from the start when the window could not be opened.
    static bool IsQuitting();

private:
    void PollEvents();
    void Simulate();
    void Draw();

    FramePacer _pacer;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SdlInput> _input;
};

}  // namespace mt
