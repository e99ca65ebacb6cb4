/*
 * Owns the passes and runs them for the screen and for photographs. `DrawFrame` brings the GPU
 * copies up to date, draws the main camera's scene at a scaled size, develops it to the screen and
 * lays the overlay on top. `Photograph` goes the same way through `Passes::Draw`, but with targets
 * and lighting of its own, and reads the result back. Cameras reach the renderer through
 * `Camera::Backend`, which is set for as long as it lives.
 */
#include "engine/render/renderer.h"

#include "engine/render/overlay_pass.h"
#include "engine/render/post_pass.h"
#include "engine/render/scene_pass.h"

namespace mt {

struct Renderer::Passes {
    explicit Passes(void* (*findFunction)(const char*)) : gpu(findFunction) {}

    // The inner maximum keeps the range valid if the device reports 0. Where the quality asks for
    // 8 and the device has 4, the result is 4.
    int Samples() const { return Clamp(Quality::Current().samples, 1, std::max(gpu.device.maxSamples, 1)); }

    /// Made anew when the size or the quality asks for other targets.
    PostPass& ScreenPost(Int2 size) {
        // A new `PostPass` also drops the bloom and graded targets of the old size.
        if (!screenPost || screenPost->Scene().Size() != size || screenPost->Scene().Samples() != Samples()) {
            screenPost.emplace(gpu, size, gpu.device.sceneFormat, Samples());
        }
        return *screenPost;
    }

    void Draw(const Camera& camera, PostPass& post, const Destination& destination, Lighting& lighting) {
        scene.Draw(camera, post.Scene().AsDestination(), lighting);
        post.Develop(camera, destination);
    }

    // Declared first, because the members below take a reference to it when they are made and must
    // be destroyed before it.
    Gpu gpu;
    ScenePass scene{gpu};
    Lighting screenLighting{gpu};
    std::optional<PostPass> screenPost;
    OverlayPass overlay{gpu};
};

Renderer::Renderer(void* (*findFunction)(const char*)) : _passes(std::make_unique<Passes>(findFunction)) {
    Camera::Backend = this;
}

Renderer::~Renderer() {
    Camera::Backend = nullptr;
}

void Renderer::DrawFrame(Int2 screenSize, const DrawList& overlay, float resolutionFactor) {
    // A window without height would otherwise divide by zero in the aspect.
    _screenSize = glm::max(screenSize, 1);
    Camera::ScreenAspect = static_cast<float>(_screenSize.x) / static_cast<float>(_screenSize.y);
    Gpu& gpu = _passes->gpu;
    gpu.stats = {};
    // Copies are found by the address of their original. Those whose original is gone are dropped
    // here, before a new texture or mesh at the same address could be mistaken for it.
    gpu.resources.Refresh(Quality::Current());
    gpu.resources.TakeArrivals();

    const Destination screen{.size = _screenSize};
    if (const Camera* camera = Camera::Main()) {
        // The device's limit applies before the factor: a render scale of 1.5, a limit of 1 and a
        // factor of 0.5 give 0.5, so 1920 by 1080 is drawn at 960 by 540.
        const float scale = std::min(Quality::Current().renderScale, gpu.device.maxRenderScale) * resolutionFactor;
        const Int2 sceneSize = glm::max(Int2(glm::round(Vec2(_screenSize) * scale)), 1);
        _passes->Draw(*camera, _passes->ScreenPost(sceneSize), screen, _passes->screenLighting);
    } else {
        // The overlay blends with what is on the screen, so that has to be cleared when no scene
        // covers it.
        screen.Use();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _passes->overlay.Draw(overlay, screen);
}

Bitmap Renderer::ReadScreen() const {
    return Destination{.size = _screenSize}.Read();
}

FrameStats Renderer::Stats() const {
    FrameStats stats = _passes->gpu.stats;
    stats.programs = _passes->gpu.shaders.Count();
    stats.picturesComingIn = _passes->gpu.resources.ComingIn();
    return stats;
}

const std::string& Renderer::DeviceName() const {
    return _passes->gpu.device.name;
}

Bitmap Renderer::Photograph(const Camera& camera, Int2 size) {
    Gpu& gpu = _passes->gpu;
    gpu.resources.Refresh(Quality::Current());
    // Outside the block below, so that it outlives the other targets, which are freed before the
    // pixels are read.
    const ColorTarget picture(size, GL_RGBA8);
    {
        // Photographs can be large, so their targets are as small and as short-lived as they may be. Their shadow maps
        // are their own too, and leave the screen's as they were.
        PostPass post(gpu, size, camera.postProcessing ? gpu.device.sceneFormat : GL_SRGB8_ALPHA8, _passes->Samples());
        Lighting lighting(gpu, false);
        _passes->Draw(camera, post, picture.AsDestination(), lighting);
    }
    return picture.AsDestination().Read();
}

}  // namespace mt
