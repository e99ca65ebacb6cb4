#pragma once

#include <memory>
#include <optional>

#include "engine/render/local_lights.h"
#include "engine/render/scene_meshes.h"

namespace mt {

/// Square depth maps in one texture, each of which remembers what it shows and is drawn again only for a change.
class ShadowLayers {
public:
    /// `kind` is `GL_TEXTURE_2D` for one layer, or `GL_TEXTURE_2D_ARRAY`.
    ShadowLayers(Gpu& gpu, GLenum kind, int size, int layers = 1);

    GLuint Texture() const { return _texture; }

    /// Makes a layer show the casters: on top of what `under` shows, if that is given, which must be of the same size.
    void Show(int layer, const View& view, DrawQueue casters, const ShadowLayers* under = nullptr);
    /// Adds casters to what a layer shows.
    void Add(int layer, const View& view, DrawQueue casters);
    /// Draws the `share`-th of `shares` even shares of the casters into a layer, clearing it for the first. Once all
    /// are drawn, in order, `Show` draws only what they left out, however the casters changed meanwhile.
    void ShowShare(int layer, const View& view, const DrawQueue& casters, int share, int shares);

private:
    /// Texels from `first` up to, not including, `last`.
    struct Texels {
        Int2 first{};
        Int2 last{};
    };

    struct Layer {
        GlFramebuffer framebuffer;
        Signature shown;
        Signature base;                        ///< Of the view and of what lies under the casters.
        Texels over;                           ///< Where the casters on top were drawn.
        std::vector<DrawQueue::Placed> drawn;  ///< Each instance that the layer shows, if nothing lies under.
    };

    /// Of the view, and of what lies under the casters.
    Signature Base(int layer, const View& view, const ShadowLayers* under) const;
    static Signature Sign(const Signature& base, const DrawQueue& casters);
    void ShowOver(Layer& shown, int layer, const View& view, DrawQueue& casters, const ShadowLayers& under);
    void ShowAlone(Layer& shown, int layer, const View& view, DrawQueue& casters);
    /// Draws anew where what has gone was, and what has come.
    void Mend(const View& view, DrawQueue& casters, std::span<const DrawQueue::Placed> gone,
              std::span<const DrawQueue::Placed> come);
    /// Draws into the layer from now on.
    void Target(int layer) const;
    /// Where the box falls in a layer seen through an orthographic `view`.
    Texels Cover(const View& view, const Bounds& box) const;
    void Draw(const View& view, DrawQueue& casters);

    Gpu& _gpu;
    MeshSubmitter _submitter;
    int _size;
    GlTexture _texture;
    std::vector<Layer> _layers;
};

/// An orthographic view of the space around a wandering point. It moves seldom, so that its map can be kept.
class FollowingView {
public:
    /// `reach` is half of its width, and `pixels` the size of its map.
    View Around(Vec3 point, Quat direction, float reach, int pixels);

private:
    Vec3 _center{Infinity};
};

/// The directional light's shadows around the camera. What rests is drawn once and kept until the camera has moved on
/// by some metres; each frame only adds what moves.
class SunShadow {
public:
    /// Without `keepsResting`, what rests is drawn anew each time, into the same map as what moves: for a picture that
    /// is taken once, and needs only the one map.
    SunShadow(Gpu& gpu, bool keepsResting);

    /// Binds the map.
    void Update(const View& camera, const Light& sun, SceneMeshes& meshes, FrameUniforms& frame);

private:
    /// What rests, drawn a share a frame for a view that the map is to move to.
    struct Coming {
        std::unique_ptr<ShadowLayers> layers;
        View view;
        int sharesDrawn = 0;
    };

    /// Returns the view that the resting shadows are drawn for.
    const View& KeepResting(const View& wanted, SceneMeshes& meshes);

    Gpu& _gpu;
    std::unique_ptr<ShadowLayers> _resting;
    std::optional<View> _restingView;
    std::optional<Coming> _coming;
    ShadowLayers _all;
    FollowingView _view;
};

/// What covers the ground around the camera, seen from straight above: the shadow that keeps the rain off.
class RoofMap {
public:
    explicit RoofMap(Gpu& gpu);

    /// Binds the map.
    void Update(const View& camera, SceneMeshes& meshes, FrameUniforms& frame);

private:
    ShadowLayers _roofs;
    FollowingView _view;
};

/// The shadows of a few point and spot lights.
class LocalShadows {
public:
    /// With room for the shadows of `lights` lights, at most `MaxShadowedLights`.
    LocalShadows(Gpu& gpu, int lights);

    int Lights() const { return _lights; }

    /// Binds the maps. There are at most `Lights()` lights.
    void Update(std::span<const LocalLight> lights, SceneMeshes& meshes, FrameUniforms& frame);

private:
    int _lights;
    ShadowLayers _layers;
};

}  // namespace mt
