#pragma once

#include <csignal>

#include "engine/base/math.h"
#include "support/process.h"

namespace mt {

/// A virtual X display with a keyboard and a mouse. Each action returns once the game has drawn what came of it.
class Desktop {
public:
    static constexpr Int2 Size{960, 540};

    Desktop();
    ~Desktop();

    /// What a process needs in order to show up here.
    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + _display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    }

    /// The picture's film grain differs in every frame, so frames can be counted from outside.
    void AwaitFrames(int count = 3) const;

    /// In the game's screen coordinates, with y up.
    void Click(Vec2 point) const;
    /// For a click after which nothing more is drawn.
    void ClickToQuit(Vec2 point) const;
    void Press(const std::string& key) const { Do({"key", key}); }
    void Hold(const std::string& key, int frames) const;
    void Type(const std::string& text) const { Do({"type", text}); }
    /// Stops the display as a display that hangs does: a game that draws waits for it from its next frame on.
    void Freeze() const { _server.Signal(SIGSTOP); }

private:
    void Do(std::vector<std::string> action, int framesAfter = 3) const;
    void PointAt(Vec2 point) const;
    std::string MiddleRow() const;

    TemporaryFolder _screen;
    Process _server;
    std::string _display;
};

}  // namespace mt
