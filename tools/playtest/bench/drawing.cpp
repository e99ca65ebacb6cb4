/*
 * Times the game as it is drawn: from the start of the process through the menu and three loads,
 * or in two streets at one graphics quality. Each measured frame ends in a capture, so its cost
 * includes reading the pixels back. The loading run keeps one rig throughout, because the load and
 * the respawn build on the new game and on the save made from it. The quality runs choose their
 * setting first and only then start a game.
 */
#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/render/renderer.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/hud/hud.h"
#include "game/interface/menu/shader_rehearsal.h"
#include "game/playtest/views.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/measure.h"
#include "playtest/rig.h"

namespace mt::Bench {
namespace {

constexpr float SettlingSeconds = 6;
constexpr int FramesAfterLoad = 45;
constexpr int MeasuredFrames = 45;
constexpr int MostRehearsalFrames = 2000;

/// The menu's frames while it has the shaders built, as a player would wait on a first start.
void MeasureRehearsal(Rig& rig) {
    const Stopwatch watch;
    FrameLog frames(rig);
    std::optional<double> yardShown;  // It fades in on the stepped clock, whose seconds are far longer here.
    // The limit turns a build that never ends into a failure below instead of a hang.
    for (int i = 0; i < MostRehearsalFrames && !ShaderRehearsal::Finished(); ++i) {
        frames.StepAndDraw();
        // Asked after the frame is drawn, so the time includes the first picture with a main
        // camera.
        if (!yardShown && Camera::Main()) yardShown = MillisecondsSinceProcessStart();
    }
    // If the shaders were built before the loop began, no frame was drawn and this fails, so
    // Percentile below never meets an empty log.
    Require(yardShown.has_value(), "The menu's yard never came out of the dark.");
    Report("process start to the menu's yard, drawn behind its veil", *yardShown, "ms");
    Require(ShaderRehearsal::Finished(), "The menu did not finish building its shaders.");
    // This also counts the pacer's waits between frames, which the costs in the frame log leave
    // out.
    Report("menu, until the shaders are built", watch.Milliseconds(), "ms");
    Report("menu, worst frame meanwhile", frames.Percentile(100).wall, "ms");
}

/// From the request to the first picture of the game scene.
void MeasureLoad(Rig& rig, std::string_view name, const std::function<void()>& request) {
    const Meter meter;
    request();
    rig.App().Capture();
    const Cost cost = meter.Read();
    Report(fmt::format("{} to the first drawn frame", name), cost.wall, "ms");
    Report(fmt::format("{} to the first drawn frame, main thread", name), cost.mainThread, "ms of processor");
}

void MeasureFramesAfterLoad(Rig& rig, std::string_view name) {
    FrameLog frames(rig);
    for (int i = 0; i < FramesAfterLoad; ++i) frames.StepAndDraw();
    ReportWorst(fmt::format("{}, worst of the next {} frames", name, FramesAfterLoad), frames);
}

void MeasureView(Rig& rig, const std::string& name, void (*takePlace)()) {
    takePlace();
    rig.RunFor(SettlingSeconds);
    // The first picture of the new view is taken before the log begins, so that what it alone
    // costs stays out of the median.
    rig.App().Capture();
    FrameLog frames(rig);
    int mostCalls = 0;
    for (int i = 0; i < MeasuredFrames; ++i) {
        frames.StepAndDraw();
        // The statistics are read after each frame to keep the highest count. The triangles
        // reported below are those of the last frame alone.
        mostCalls = std::max(mostCalls, Application::Graphics()->Stats().drawCalls);
    }
    const Cost median = frames.Percentile(50);
    Report(name + ", draw calls", mostCalls, "at most");
    Report(name + ", triangles", Application::Graphics()->Stats().triangles, "a frame");
    // A median of 12.5 ms gives 80 frames/s. Waits of the pacer are not in it, so the rate can
    // exceed that of the stepped clock.
    Report(name + ", frame rate", 1000 / median.wall, "frames/s", 1);
    Report(name + ", main thread", median.mainThread, "ms of processor a frame", 1);
    Report(name + ", all threads", median.allThreads, "ms of processor a frame");
}

void MeasureQuality(int seed, std::string_view name, std::optional<int> quality) {
    Rig rig(seed);
    Require(Application::Graphics(), "There are no graphics.");
    // Without a value the settings stay as the rig's start left them.
    if (quality) Settings::SetQuality(*quality);
    rig.NewGame();
    GameController::CurrentHud()->Close();
    MeasureView(rig, fmt::format("{} quality, hub street", name), Views::PogledUlica);
    MeasureView(rig, fmt::format("{} quality, city street", name), Views::PogledSvijetUlica);
    // The peak belongs to the whole process, so it covers the load and both streets.
    Report(fmt::format("{} quality, peak memory", name), PeakMegabytes(), "MB");
}

}  // namespace

void Loading(int seed) {
    Rig rig(seed);
    Require(Application::Graphics(), "There are no graphics.");
    rig.OpenMenu();
    rig.App().Capture();
    Report("process start to the drawn menu", MillisecondsSinceProcessStart(), "ms");
    MeasureRehearsal(rig);

    MeasureLoad(rig, "new game", [&] { rig.NewGame(); });
    MeasureFramesAfterLoad(rig, "new game");
    Require(GameController::I->SaveToSlot(1), "The game could not be saved.");
    // Slot 1 was filled just above. Unlike the rig's own NewGame, LoadSlot and Respawn need
    // FinishLoad called after them.
    MeasureLoad(rig, "load", [&] {
        GameController::I->LoadSlot(1);
        rig.FinishLoad();
    });
    MeasureFramesAfterLoad(rig, "load");
    MeasureLoad(rig, "respawn", [&] {
        GameController::I->Respawn();
        rig.FinishLoad();
    });
    MeasureFramesAfterLoad(rig, "respawn");
    Report("peak memory over three loads", PeakMegabytes(), "MB");
}

void DrawingAtLowest(int seed) {
    MeasureQuality(seed, "lowest", 0);
}

void DrawingAtDefault(int seed) {
    MeasureQuality(seed, "default", std::nullopt);
}

}  // namespace mt::Bench
