#include "engine/app/application.h"

#include <SDL.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/app/display.h"
#include "engine/app/heap.h"
#include "engine/app/preferences.h"
#include "engine/app/window.h"
#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "engine/input/input_feed.h"
#include "engine/input/sdl_input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace mt {
namespace {

constexpr int StillRunning = -1;

/// Signal handlers write it too.
std::atomic<int> requestedExitCode = StillRunning;

const Renderer* currentRenderer = nullptr;

/// The loop's time to come round and end the game in order once a signal asked for it.
constexpr auto SignalGrace = std::chrono::milliseconds(1500);

/// Posted by the signal handlers, which may do little else.
sem_t signalled;

/// A loader may hold the main thread, or a worker that it waits for, long after a signal asked the game to end. Saves
/// and preferences are written whole or not at all, so ending the process at once then loses nothing written.
void EndSoonAfterSignals() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    sem_init(&signalled, 0, 0);
    std::thread([] {
        while (sem_wait(&signalled) != 0) continue;  // until a signal, not an interruption
        std::this_thread::sleep_for(SignalGrace);
        _exit(requestedExitCode);
    }).detach();
}

/// A hang-up is what a server started over a remote shell gets when that terminal closes: it too ends in order.
void QuitOnSignals() {
    EndSoonAfterSignals();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) {
            Application::Quit();
            sem_post(&signalled);
        });
    }
}

}  // namespace

Application::Application(const Options& options) : _pacer(options.step) {
    Heap::Configure();
    requestedExitCode = StillRunning;
    Files::RemoveAbandonedTemporaries(Paths::User());
    // A reader of the log that has gone, as `| head` does, makes each line fail to be written; it must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    // Before the window, which is slow to open. Whoever steps the clock drives the loop too, and would never look.
    if (options.step == 0) QuitOnSignals();
    Ui::SetScreenSize(options.size);
    if (options.output == Output::None) return;

    std::string error;
    _window = Window::Open({options.title, options.size, options.output == Output::OffScreen}, error);
    if (!_window) {
        Log::Error("{}", error);
        Quit(1);
        return;
    }
    _renderer = std::make_unique<Renderer>(SDL_GL_GetProcAddress);
    currentRenderer = _renderer.get();
    if (options.output == Output::Window) Mixer::Open();
    _input = std::make_unique<SdlInput>(_window->Handle());
}

Application::~Application() {
    Scene::NotifyQuit();
    Scene::Shutdown();
    Mixer::Close();
    Preferences::Flush();
    Tasks::Shutdown();
    currentRenderer = nullptr;
}

int Application::Run(std::string_view firstScene) {
    if (IsQuitting()) return requestedExitCode;
    Scene::Load(firstScene);
    Scene::EndFrame();
    while (!IsQuitting()) Step();
    return requestedExitCode;
}

void Application::Step() {
    Clock::Advance(_pacer.WaitForFrame());
    if (_window) PollEvents();
    InputFeed::BeginFrame();
    Ui::Step();
    Simulate();
    if (_window && !_window->IsOffScreen() && !_window->IsMinimized()) {
        Draw();
        _window->Present();
    }
    Scene::EndFrame();
}

Bitmap Application::Capture() {
    if (!_renderer) return {};
    Draw();
    return _renderer->ReadScreen();
}

const Renderer* Application::Graphics() {
    return currentRenderer;
}

void Application::Quit(int exitCode) {
    int expected = StillRunning;
    requestedExitCode.compare_exchange_strong(expected, exitCode);
}

bool Application::IsQuitting() {
    return requestedExitCode != StillRunning;
}

void Application::PollEvents() {
    _input->Sync();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Quit(); break;
            // Only phones send these two. A desktop window that loses the focus is not paused.
            case SDL_APP_WILLENTERBACKGROUND: Scene::NotifyPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Scene::NotifyPause(false); break;
            default: _input->Handle(event);
        }
    }
    Ui::SetScreenSize(_window->PixelSize());
}

void Application::Simulate() {
    while (Clock::NextFixedStep()) {
        Scene::FixedUpdate();
        Physics::Step(Clock::Delta());
    }
    Physics::Interpolate(Clock::FixedStepFraction());
    Scene::Update();
    Navigation::Step(Clock::Delta());
    Animation::Step();
    Scene::LateUpdate();
    Mixer::Step();
}

void Application::Draw() {
    _renderer->DrawFrame(_window->PixelSize(), Ui::Draw(), Display::ResolutionFactor());
}

}  // namespace mt

#if defined(__SANITIZE_THREAD__)
/// Under the thread sanitizer: the GL driver, the sound server's client and Xlib were built without it, so it sees only
/// part of their own locking and reports races and lock orders within them that are not there.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri\n"
           "deadlock:swrast_dri\n"
           "race:libpulsecommon\n"
           "deadlock:libX11\n"
           "deadlock:libxcb\n";
}
#endif
