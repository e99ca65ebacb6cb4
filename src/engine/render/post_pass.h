#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/post_processing.h"
#include "engine/render/gpu.h"
#include "engine/render/target.h"

namespace mt {

/// The targets of one picture size, and the way from the scene's light to display colours: bloom, grading with tone
/// mapping, and edge smoothing.
class PostPass {
public:
    PostPass(Gpu& gpu, Int2 sceneSize, GLenum sceneFormat, int samples);

    const SceneTarget& Scene() const { return _scene; }

    /// Develops what was drawn into `Scene`, stretching it to the destination's size.
    void Develop(const Camera& camera, const Destination& destination);

private:
    void SpreadBloom(const ColorTarget& scene, const PostSettings& settings);
    void Grade(const ColorTarget& scene, const PostSettings* settings, const Destination& destination);
    void Filter(Program& program, const ColorTarget& source, float texels, const Destination& destination);

    Gpu& _gpu;
    SceneTarget _scene;
    std::vector<ColorTarget> _bloom;  ///< Each half the size of the one before.
    std::optional<ColorTarget> _graded;
};

}  // namespace mt
