/*
 * Runs an Xvfb server as a child process and drives the game on it with one xdotool call for each
 * action. After an action it watches the middle row of the picture, which Xvfb keeps in a file,
 * until it has changed often enough. The folder for that file has to exist before the server
 * starts and is therefore the member declared first.
 */
#include "end_to_end/desktop.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/text.h"

namespace mt {

Desktop::Desktop()
    : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _screen.Path(), "-screen", "0",
               fmt::format("{}x{}x24", Size.x, Size.y)}) {
    // It names the display that it has found free, on a line of its own, once it is ready.
    const auto announced = [this] {
        for (const std::string& line : Text::Split(_server.Output(), '\n')) {
            // Only a line that is a number names the display: 7 becomes :7.
            if (Text::ParseInt(line)) _display = ':' + line;
        }
        return !_display.empty();
    };
    EXPECT_TRUE(Eventually(announced)) << _server.Output();
}

Desktop::~Desktop() {
    _server.Signal(SIGCONT);  // so that it hears that it is to end
}

void Desktop::AwaitFrames(int count) const {
    // Stops at the first failure, so a game that hangs costs one long wait and not one for each
    // frame.
    for (int frame = 0; frame < count && !testing::Test::HasFailure(); ++frame) {
        const std::string before = MiddleRow();
        EXPECT_TRUE(Eventually([&] { return MiddleRow() != before; })) << "The game draws no more frames.";
    }
}

void Desktop::Click(Vec2 point) const {
    PointAt(point);
    Do({"click", "1"});
}

void Desktop::ClickToQuit(Vec2 point) const {
    PointAt(point);
    Do({"click", "1"}, 0);
}

void Desktop::PointAt(Vec2 point) const {
    // X counts y from the top: a point at y 100 is sent as 440.
    Do({"mousemove", Text::Fixed(point.x, 0), Text::Fixed(Size.y - point.y, 0)});
}

void Desktop::Hold(const std::string& key, int frames) const {
    Do({"keydown", key});
    AwaitFrames(frames);
    Do({"keyup", key});
}

void Desktop::Do(std::vector<std::string> action, int framesAfter) const {
    action.insert(action.begin(), "xdotool");
    EXPECT_EQ(Process(action, Environment()).Wait(), 0);
    AwaitFrames(framesAfter);
}

std::string Desktop::MiddleRow() const {
    constexpr int RowBytes = Size.x * 4;
    std::ifstream picture(_screen.Path() / "Xvfb_screen0", std::ios::binary);
    std::string row(RowBytes, 0);
    // Sought from the end, which skips the file's header whatever its length: 270 rows of 3840
    // bytes back.
    picture.seekg(-RowBytes * (Size.y / 2), std::ios::end).read(row.data(), RowBytes);
    return row;
}

}  // namespace mt
