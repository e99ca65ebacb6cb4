#include "engine/render/shadow_maps.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float SlopeBias = 1.5f;
constexpr float DepthBias = 3;

/// A following view moves when its point has strayed this far.
constexpr float FollowSlack = 9;
constexpr float FollowDepthInReaches = 2.5f;

/// The sun's map reaches this far around a point ahead of the camera.
constexpr float SunReach = 52;
constexpr float SunLead = 20;
/// A moved map's resting shadows are drawn over this many frames, so that walking on never costs one frame all of them.
/// Until they are done the map stays where it was, unless the camera has left it this far behind.
constexpr int RestingShares = 4;
constexpr float MostBehind = 2 * FollowSlack;

constexpr float RoofReach = 36;
constexpr int RoofMapSize = 256;

constexpr float LocalNearPlane = 0.15f;
constexpr float WidestShadowedCone = 150;
constexpr int CubeFaces = 6;

/// In the order and with the axes that lighting.glsl expects.
Quat CubeFace(int face) {
    const Mat3 axes;
    const int axis = face / 2;
    return LookRotation(axes[axis] * (face % 2 ? -1.0f : 1.0f), axes[(axis + 2) % 3]);
}

/// From the world, less the camera's position, to the texture coordinates and the depth of a view's map.
Mat4 IntoMap(const View& view, const View& camera) {
    return Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * view.ViewProjection() * Compose(camera.position - view.position, {});
}

bool IsSame(const View& a, const View& b) {
    return a.position == b.position && a.ViewProjection() == b.ViewProjection();
}

}  // namespace

ShadowLayers::ShadowLayers(Gpu& gpu, GLenum kind, int size, int layers)
    : _gpu(gpu), _submitter(gpu), _size(size), _layers(layers) {
    const bool isArray = kind == GL_TEXTURE_2D_ARRAY;
    Bind(Sampler::Setup, _texture, kind);
    isArray ? glTexStorage3D(kind, 1, GL_DEPTH_COMPONENT16, size, size, layers)
            : glTexStorage2D(kind, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, kind);
    glTexParameteri(kind, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (int layer = 0; layer < layers; ++layer) {
        glBindFramebuffer(GL_FRAMEBUFFER, _layers[layer].framebuffer);
        isArray ? glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, _texture, 0, layer)
                : glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, kind, _texture, 0);
    }
}

Signature ShadowLayers::Base(int layer, const View& view, const ShadowLayers* under) const {
    Signature base;
    base.Add(view.position);
    base.Add(view.ViewProjection());
    if (under) base.Add(under->_layers[layer].shown);
    return base;
}

Signature ShadowLayers::Sign(const Signature& base, const DrawQueue& casters) {
    Signature signature = casters.Sign();
    signature.Add(base.Value());
    return signature;
}

void ShadowLayers::Show(int layer, const View& view, DrawQueue casters, const ShadowLayers* under) {
    Layer& shown = _layers[layer];
    const Signature signature = Sign(Base(layer, view, under), casters);
    if (std::exchange(shown.shown, signature) == signature) return;
    under ? ShowOver(shown, layer, view, casters, *under) : ShowAlone(shown, layer, view, casters);
}

void ShadowLayers::ShowOver(Layer& shown, int layer, const View& view, DrawQueue& casters, const ShadowLayers& under) {
    // What moves covers little of the map, so only where it was drawn last time needs what rests under it back.
    const Signature base = Base(layer, view, &under);
    const Texels restored = std::exchange(shown.base, base) == base ? shown.over : Texels{{}, Int2{_size}};
    shown.over = Cover(view, casters.Covered());
    Target(layer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, under._layers[layer].framebuffer);
    const auto [first, last] = restored;
    if (glm::all(glm::lessThan(first, last))) {
        glBlitFramebuffer(first.x, first.y, last.x, last.y, first.x, first.y, last.x, last.y, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    Draw(view, casters);
}

/// What has come since the layer was drawn, and what has gone, are seldom more than a few things, so only they and what
/// shares their texels are drawn again. A plan view's layer is mended so; any other is drawn anew once anything goes.
void ShadowLayers::ShowAlone(Layer& shown, int layer, const View& view, DrawQueue& casters) {
    const Signature base = Base(layer, view, nullptr);
    std::vector<DrawQueue::Placed> instances = casters.Instances();
    std::vector<DrawQueue::Placed> gone, come;
    std::ranges::set_difference(shown.drawn, instances, std::back_inserter(gone));
    std::ranges::set_difference(instances, shown.drawn, std::back_inserter(come));
    const bool kept = std::exchange(shown.base, base) == base && (gone.empty() || view.lens.orthographic);
    Target(layer);
    if (kept) {
        Mend(view, casters, gone, come);
    } else {
        glClearDepthf(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        Draw(view, casters);
    }
    shown.drawn = std::move(instances);
}

void ShadowLayers::Mend(const View& view, DrawQueue& casters, std::span<const DrawQueue::Placed> gone,
                        std::span<const DrawQueue::Placed> come) {
    const auto overlap = [](const Texels& a, const Texels& b) {
        return glm::all(glm::lessThan(a.first, b.last)) && glm::all(glm::lessThan(b.first, a.last));
    };
    // A depth only ever comes nearer, so what has come is drawn over what is there...
    DrawQueue arrived =
        casters.Where([&](const DrawQueue::Placed& placed) { return std::ranges::binary_search(come, placed); });
    Draw(view, arrived);
    if (gone.empty()) return;

    // ...but where something has gone, the texels are cleared and all that touches them drawn again.
    Bounds left;
    for (const DrawQueue::Placed& placed : gone) left.Include(placed.bounds);
    const Texels cleared = Cover(view, left);
    DrawQueue touching =
        casters.Where([&](const DrawQueue::Placed& placed) { return overlap(Cover(view, placed.bounds), cleared); });
    const Int2 size = cleared.last - cleared.first;
    glEnable(GL_SCISSOR_TEST);
    glScissor(cleared.first.x, cleared.first.y, std::max(size.x, 0), std::max(size.y, 0));
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    Draw(view, touching);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowLayers::Add(int layer, const View& view, DrawQueue casters) {
    Layer& shown = _layers[layer];
    shown.shown.Add(casters.Sign().Value());
    std::vector<DrawQueue::Placed> drawn = casters.Instances();
    drawn.insert(drawn.end(), shown.drawn.begin(), shown.drawn.end());
    std::ranges::sort(drawn);
    shown.drawn = std::move(drawn);
    Target(layer);
    Draw(view, casters);
}

void ShadowLayers::ShowShare(int layer, const View& view, const DrawQueue& casters, int share, int shares) {
    Layer& shown = _layers[layer];
    Target(layer);
    if (share == 0) {
        glClearDepthf(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        shown.drawn.clear();
    }
    DrawQueue part = casters.Share(share, shares);
    const std::vector<DrawQueue::Placed> drawn = part.Instances();
    shown.drawn.insert(shown.drawn.end(), drawn.begin(), drawn.end());
    std::ranges::sort(shown.drawn);
    shown.base = share + 1 == shares ? Base(layer, view, nullptr) : Signature{};
    shown.shown = {};
    Draw(view, part);
}

ShadowLayers::Texels ShadowLayers::Cover(const View& view, const Bounds& box) const {
    if (box.IsEmpty()) return {};
    const Mat4 projection = view.ViewProjection();
    Vec2 low{Infinity}, high{-Infinity};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = projection * Vec4(box.Corner(corner) - view.position, 1);
        const Vec2 texel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(_size);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    // A texel more all round, for the rounding of the edges.
    const auto clamp = [&](Vec2 texel) { return glm::clamp(Int2(glm::floor(texel)), 0, _size); };
    return {clamp(low - 1.0f), clamp(high + 2.0f)};
}

void ShadowLayers::Target(int layer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _layers[layer].framebuffer);
    glViewport(0, 0, _size, _size);
    glDepthMask(true);
}

void ShadowLayers::Draw(const View& view, DrawQueue& casters) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, DepthBias);
    const Mat4 projection = view.ViewProjection();
    for (const DrawQueue::Draw& draw : _submitter.Load(casters)) {
        const Material& material = *draw.part.material;
        const bool cutout = material.blend == Blend::Cutout;
        Program& program = _gpu.shaders.Use(Shader::Shadow, Feature::If(cutout, Feature::Cutout));
        program.Set("lightProjection", projection);
        if (cutout) {
            program.Set("tiling", material.tiling);
            Bind(Sampler::BaseMap, _gpu.resources.Of(material.baseMap));
        }
        _submitter.Submit(draw);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

View FollowingView::Around(Vec3 point, Quat direction, float reach, int pixels) {
    if (Distance(point, _center) > FollowSlack) {
        // Moving by whole texels keeps the shadows' edges from crawling.
        const double texel = 2.0 * reach / pixels;
        const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(direction)));
        _center = axes * (glm::round(glm::dvec3(point) * axes / texel) * texel);
    }
    const float depth = reach * FollowDepthInReaches;
    return {_center, direction, {Vec2{reach}, -depth, depth, true}, pixels};
}

SunShadow::SunShadow(Gpu& gpu, bool keepsResting) : _gpu(gpu), _all(gpu, GL_TEXTURE_2D, SunShadowSize) {
    if (keepsResting) _resting = std::make_unique<ShadowLayers>(gpu, GL_TEXTURE_2D, SunShadowSize);
}

void SunShadow::Update(const View& camera, const Light& sun, SceneMeshes& meshes, FrameUniforms& frame) {
    const Lens& lens = camera.lens;
    const float reach = lens.orthographic ? std::max(SunReach, Length(lens.halfExtent)) : SunReach;
    const float lead = lens.orthographic ? (lens.nearPlane + lens.farPlane) / 2 : SunLead;
    const Vec3 ahead = camera.position + camera.rotation * Axis::Forward * lead;
    const View wanted = _view.Around(ahead, sun.Owner().Rotation(), reach, SunShadowSize);
    const View& view = _resting ? KeepResting(wanted, meshes) : wanted;
    if (_resting) {
        _all.Show(0, view, meshes.Cull(view, Selection::MovingCasters), _resting.get());
    } else {
        _all.Show(0, view, meshes.Cull(view, Selection::RestingCasters));
        _all.Add(0, view, meshes.Cull(view, Selection::MovingCasters));
    }
    Bind(Sampler::SunShadow, _all.Texture());

    frame.sunShadowMatrix = IntoMap(view, camera);
    frame.sunDirection.w = sun.shadowStrength;
    frame.sunColor.w = view.PixelSize(0);
}

const View& SunShadow::KeepResting(const View& wanted, SceneMeshes& meshes) {
    // Only a map that follows the camera on is drawn in shares. One that turns with the light, that is new, or that
    // the camera has left far behind is drawn at once.
    const bool followsOn = _restingView && _restingView->ViewProjection() == wanted.ViewProjection() &&
                           _restingView->position != wanted.position &&
                           Distance(_restingView->position, wanted.position) <= MostBehind;
    DrawQueue casters = meshes.Cull(wanted, Selection::RestingCasters);
    if (!followsOn) {
        _coming.reset();
        _resting->Show(0, wanted, std::move(casters));
        return _restingView.emplace(wanted);
    }

    // The map that is shown keeps up with what comes to rest or starts to move meanwhile. The coming one takes what
    // changed while it was drawn once it is done.
    _resting->Show(0, *_restingView, meshes.Cull(*_restingView, Selection::RestingCasters));
    if (!_coming || !IsSame(_coming->view, wanted)) {
        _coming.emplace(Coming{std::make_unique<ShadowLayers>(_gpu, GL_TEXTURE_2D, SunShadowSize), wanted});
    }
    _coming->layers->ShowShare(0, wanted, casters, _coming->sharesDrawn++, RestingShares);
    if (_coming->sharesDrawn < RestingShares) return *_restingView;
    _resting = std::move(_coming->layers);
    _coming.reset();
    _resting->Show(0, wanted, std::move(casters));
    return _restingView.emplace(wanted);
}

RoofMap::RoofMap(Gpu& gpu) : _roofs(gpu, GL_TEXTURE_2D, RoofMapSize) {}

void RoofMap::Update(const View& camera, SceneMeshes& meshes, FrameUniforms& frame) {
    const View view = _view.Around(camera.position, LookRotation(Axis::Down, Axis::Forward), RoofReach, RoofMapSize);
    _roofs.Show(0, view, meshes.Cull(view, Selection::RestingCasters));
    Bind(Sampler::Roofs, _roofs.Texture());
    frame.roofMatrix = IntoMap(view, camera);
}

LocalShadows::LocalShadows(Gpu& gpu, int lights)
    : _lights(lights), _layers(gpu, GL_TEXTURE_2D_ARRAY, LocalShadowSize, lights * CubeFaces) {}

void LocalShadows::Update(std::span<const LocalLight> lights, SceneMeshes& meshes, FrameUniforms& frame) {
    for (int slot = 0; slot < std::ssize(lights); ++slot) {
        const Light& light = *lights[slot].light;
        const bool isPoint = light.type == LightType::Point;
        const float spread = isPoint ? 1 : std::tan(Radians(std::min(light.spotAngle, WidestShadowedCone) / 2));
        const Lens lens{Vec2{spread}, LocalNearPlane, std::max(light.range, 2 * LocalNearPlane)};
        const Quat rotation = isPoint ? Quat{} : light.Owner().Rotation();
        for (int face = 0; face < (isPoint ? CubeFaces : 1); ++face) {
            const View view(light.Position(), isPoint ? CubeFace(face) : rotation, lens, LocalShadowSize);
            _layers.Show(slot * CubeFaces + face, view, meshes.Cull(view, Selection::Casters));
        }

        const Mat4 depth = lens.Projection(0, 1);
        const Mat3 axes = glm::mat3_cast(rotation);
        frame.shadowedLights[slot] = {.light = lights[slot].packed,
                                      .lens = {depth[2].z, depth[3].z, 1 / spread, slot * CubeFaces},
                                      .right = {axes[0], light.shadowStrength},
                                      .up = {axes[1], isPoint ? 1.0f : 0.0f},
                                      .forward = {axes[2], 0}};
    }
    frame.clusterScale.w = static_cast<float>(lights.size());
    Bind(Sampler::LocalShadows, _layers.Texture(), GL_TEXTURE_2D_ARRAY);
}

}  // namespace mt
