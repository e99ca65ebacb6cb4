#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace mt {

class Camera;
class Light;

/// While the menu shows, photographs each kind of surface once, under each kind of light that the game has, far
/// below the menu's yard. A software rasteriser builds a shader for each such pairing when it is first drawn, which
/// takes a tenth of a second or more; here that happens a little a frame, before the game needs them, and the
/// driver's disk cache keeps them for the next start.
///
/// It starts over when the quality changes, since other qualities draw with other shaders.
class ShaderRehearsal final : public Component {
public:
    static ShaderRehearsal& Create(Node& parent);

    /// True once every pairing has been drawn at the current quality.
    static bool Finished();

private:
    void Start() override;
    void LateUpdate() override;

    void AddSubjects();
    void AddFire();
    /// The kinds of picture that the interface shows, and the minimap's round clip, which the menu does not have.
    void AddPictures();
    /// Draws one pairing.
    void Take(size_t take);

    std::vector<Ref<Node>> _subjects;  ///< One for each kind of surface, and one for fire; only one is shown at a time.
    Ref<Camera> _camera;
    Ref<Light> _spot;
    size_t _next = 0;
    int _quality = -1;
};

}  // namespace mt
