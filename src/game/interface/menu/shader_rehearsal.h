#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace mt {

class Camera;
class Drawable;
class Light;
class MenuBackdrop;

/// While the menu shows, photographs each kind of surface once, under each kind of light that the game has, far
/// below the menu's yard. A software rasteriser builds a shader for each such pairing of program and state when it is
/// first drawn, which takes a tenth of a second or more; here that happens a little a frame, before the game needs
/// them, and the driver's disk cache keeps them for the next start.
///
/// On a first start the yard itself would need a dozen at once, so the menu's buttons show first over the concealed
/// yard. Then the yard is photographed as the menu shows it, a kind of drawable more a frame, and revealed once its
/// shaders are built. The interface's pictures that the menu lacks follow one a frame, and then the surfaces below.
///
/// It starts over when the quality changes, since other qualities draw with other shaders.
class ShaderRehearsal final : public Component {
public:
    /// Conceals the yard, unless this process has shown it already.
    static ShaderRehearsal& Create(Node& parent, MenuBackdrop& yard);

    /// True once every pairing has been drawn at the current quality.
    static bool Finished();
    /// What this process has rehearsed is kept for its one renderer. A new renderer has built no shaders, so whoever
    /// makes one after another (as tests do) forgets it.
    static void Forget();

private:
    void Start() override;
    void LateUpdate() override;

    void AddSubjects();
    void AddFire();
    /// The kinds of picture that the interface shows, and the minimap's round clip, which the menu does not have.
    void AddPictures();
    /// Hides the yard's drawables, in groups that draw alike.
    void HideYard();
    /// One step a frame: photographs of the empty yard, then one with each group more.
    void RehearseYard();
    /// Draws one pairing.
    void Take(size_t take);

    Ref<MenuBackdrop> _yard;  ///< Empty once it is revealed.
    std::vector<std::vector<Ref<Drawable>>> _yardGroups;
    size_t _yardStep = 0;
    bool _menuDrawn = false;           ///< The menu's first frame goes out before any photograph.
    std::vector<Ref<Node>> _pictures;  ///< Shown one more a frame.
    size_t _picturesShown = 0;
    std::vector<Ref<Node>> _subjects;  ///< One for each kind of surface, and one for fire; only one is shown at a time.
    Ref<Camera> _camera;
    Ref<Light> _spot;
    size_t _next = 0;
    int _quality = -1;
};

}  // namespace mt
