/*
 * Notes a few engine values once, then puts process-wide engine state back before a test.
 * `Remember` fills `remembered` and must run first, since `Restore` reads it; what was not noted
 * goes back to fixed values instead. Both calls replace `userFolder`, so that preferences from one
 * test do not reach the next.
 */
#include "support/engine_state.h"

#include <cstdlib>
#include <optional>

#include "engine/animation/model.h"
#include "engine/app/display.h"
#include "engine/app/platform.h"
#include "engine/app/preferences.h"
#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/quality.h"
#include "engine/input/input_feed.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/overlay_layer.h"
#include "engine/ui/ui.h"

namespace mt::EngineState {
namespace {

constexpr int FixedTicks = 1;  // The same passers-by in every run.

struct Remembered {
    Random::State random{};
    float screenAspect = 0;
    Vec2 screenSize;
};

Remembered remembered;
std::optional<TemporaryFolder> userFolder;

/// An empty per-user folder for each test, with no preferences read from an earlier one.
void UseNewUserFolder() {
    userFolder.reset();
    userFolder.emplace();
    // Set before the reload, so that preferences are looked up in the new folder and not in the
    // one just removed.
    setenv("XDG_DATA_HOME", userFolder->Path().c_str(), 1);
    Preferences::Reload();
}

void RestoreClock() {
    Clock::RestartGameTime();
    Clock::SetTimeScale(1);
    Clock::SetFixedStep(Clock::DefaultFixedStep);
}

void RestoreSound() {
    Mixer::Close();
    Mixer::SetVolume(1);
}

void RestoreInterface() {
    Ui::SetScreenSize(remembered.screenSize);
    OverlayLayer::Clear();
    Camera::ScreenAspect = remembered.screenAspect;
}

void RestorePicture() {
    ForgetModels();
    Quality::Current() = {};
    Environment::Current() = {};
}

void RestorePlatform() {
    Platform::SetKind(PlatformKind::Desktop);
    Platform::SetArguments({});
    Platform::FixTickCount(FixedTicks);
    Display::SetFrameRateLimit(0);
    Paths::SetData({});
}

}  // namespace

void Remember() {
    UseNewUserFolder();
    remembered = {.random = Random::Save(), .screenAspect = Camera::ScreenAspect, .screenSize = Ui::ScreenSize()};
}

void Restore() {
    // The nodes go first, while the state they may still use is in place.
    Scene::Shutdown();
    UseNewUserFolder();
    RestoreClock();
    RestoreSound();
    InputFeed::Reset();
    RestoreInterface();
    RestorePicture();
    RestorePlatform();
    // Last, so that random draws made by the steps above cannot shift what the test draws.
    Random::Restore(remembered.random);
}

}  // namespace mt::EngineState
