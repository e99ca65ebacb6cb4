/*
 * Draws a short diagnostic text over the game on mobile platforms and removes itself after 20 real
 * seconds. Error lines arrive through a log subscription and wait in a queue; Update empties it on
 * the main thread and keeps only the newest.
 */
#include "game/core/flow/mobile_diag.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/app/platform.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/overlay.h"

namespace mt {
namespace {

constexpr float LifeSeconds = 20;
constexpr int FramesBetweenCounts = 30;
constexpr int LongestError = 160;
constexpr float ShortestFrame = 0.001f;
constexpr TextStyle Style{.size = 22, .color = {1, 0.92f, 0.016f}};

int CountVisibleMeshes() {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    // Tests the centre of each mesh's bounds, so a large mesh whose centre is out of view is not
    // counted, and one hidden behind a wall is.
    return MeshRenderer::All.Count([&](const MeshRenderer& mesh) { return camera->Sees(mesh.WorldBounds().Center()); });
}

std::string DescribeDevice() {
    const Renderer* graphics = Application::Graphics();
    return graphics ? fmt::format("{} · {}", graphics->DeviceName(), Renderer::Api) : "";
}

}  // namespace

void MobileDiag::Create(Node& host) {
    if (Platform::IsMobile()) host.Add<MobileDiag>();
}

void MobileDiag::OnEnable() {
    // May run on whichever thread logs, so it touches nothing but the queue.
    _listening = Log::Subscribe([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) _errors.Push(Text::Cut(line, LongestError));
    });
}

void MobileDiag::Update() {
    _age += Clock::RealDelta();
    if (_age > LifeSeconds) return Destroy();
    // Going through all the meshes is kept to every 30th frame, twice a second at 60 FPS.
    if (Clock::Frame() % FramesBetweenCounts == 0) _visibleMeshes = CountVisibleMeshes();
    while (const auto error = _errors.Pop()) _lastError = *error;

    // The lower bound avoids a division by zero and caps the figure at 1000; a frame of 0.02 s
    // shows 50.
    const std::string frameRate = Text::Fixed(1 / std::max(Clock::RealDelta(), ShortestFrame), 0);
    Overlay overlay;
    overlay.Text(
        {10, overlay.Height() - 130, overlay.Width() - 20, 120},
        fmt::format("{}\nvidljivih objekata: {}  FPS: {}\n{}", DescribeDevice(), _visibleMeshes, frameRate, _lastError),
        Style);
}

}  // namespace mt
