#pragma once

#include <filesystem>
#include <functional>

#include "engine/app/application.h"
#include "engine/graphics/texture.h"
#include "engine/render/frame_stats.h"

namespace mt {

/// The application on the stepped clock, at one fixed step a frame. It has no GL unless it is given
/// `Output::OffScreen`.
class TestApp {
public:
    static constexpr float FrameSeconds = 0.02f;

    explicit TestApp(Output output = Output::None, Int2 size = {1280, 720});

    void Step(int frames = 1);
    /// Unscaled seconds.
    void RunFor(float seconds);
    /// Steps until the condition holds; false if it still does not after `mostSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    // These three need `Output::OffScreen`.
    Bitmap Capture() { return _application.Capture(); }
    void Screenshot(const std::filesystem::path& png);
    /// Of the last capture.
    FrameStats Stats() const;

private:
    Application _application;
};

}  // namespace mt
