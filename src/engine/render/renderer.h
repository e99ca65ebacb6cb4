#pragma once

// The renderer reads the scene's cameras, lights and drawables afresh for each picture, and keeps only copies and
// caches that check themselves. So nothing tells it of a change, and the game runs the same without it.
//
// A frame is three passes: `ScenePass` (shadows, then linear light), `PostPass` (display colours) and `OverlayPass`
// (the interface). Only this header and frame_stats.h are public.

#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/frame_stats.h"

namespace mt {

class Renderer final : private CameraBackend {
public:
    static constexpr const char* Api = "OpenGL ES 3.0";

    /// An OpenGL ES 3.0 context must be current for as long as it lives; `findFunction` looks up its extensions.
    explicit Renderer(void* (*findFunction)(const char*));
    ~Renderer();

    /// Draws the main camera's view, or black without one, and the overlay on top. `resolutionFactor` multiplies the
    /// render scale.
    void DrawFrame(Int2 screenSize, const DrawList& overlay, float resolutionFactor = 1);
    /// The frame just drawn, which must not have been presented yet.
    Bitmap ReadScreen() const;

    /// Of the last frame.
    FrameStats Stats() const;
    const std::string& DeviceName() const;

private:
    struct Passes;

    Bitmap Photograph(const Camera& camera, Int2 size) override;

    std::unique_ptr<Passes> _passes;
    Int2 _screenSize;
};

}  // namespace mt
