#include "engine/render/scene_meshes.h"

#include "engine/graphics/instanced_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// At a detail bias of 1: the least radius on screen that is drawn, in pixels...
constexpr float SmallestRadius = 3;
/// ...the distance up to which something that moves casts a shadow, in radii...
constexpr float ShadowRadii = 45;
/// ...and the distance from which the distant mesh stands in, in radii.
constexpr float DistantRadii = 6.5f;
/// The narrowest flat strip of a batch that is drawn, in pixels.
constexpr float NarrowestStrip = 1.2f;
/// How far a pose may carry a skinned mesh out of its bounds at rest, as a share of their height.
constexpr float PoseReach = 0.6f;
/// How far a shadow may fall from its caster, as a share of the caster's height.
constexpr float ShadowReach = 1.5f;

float Radius(const Bounds& bounds) {
    return Length(bounds.HalfSize());
}

/// Wide things, the ground above all, count as far away: drawn late, much of them is already hidden.
float SortDistance(const View& view, const Bounds& bounds) {
    return view.DistanceTo(bounds) + Radius(bounds) / 2;
}

Mat4 Translation(Vec3 position) {
    return Compose(position, {});
}

}  // namespace

bool SceneMeshes::Pass::Wants(Shadows shadows, bool resting) const {
    if (!IsShadow()) return shadows != Shadows::Only;
    return shadows != Shadows::Off && selection != (resting ? Selection::MovingCasters : Selection::RestingCasters);
}

void SceneMeshes::Gather(const View& camera, float detailBias) {
    _camera = &camera;
    _detailBias = detailBias;
    _bentBuffersUsed = 0;
    _singles.clear();
    _batcher.Begin();
    for (const MeshRenderer& renderer : MeshRenderer::All) {
        if (!renderer.mesh) continue;
        const MeshRenderer::Placement& placement = renderer.Place();
        if (!_batcher.TryAdd(renderer, placement)) _singles.push_back({&renderer, placement.bounds, placement.resting});
    }
    _batches = _batcher.Finish();
    for (const SkinnedRenderer& renderer : SkinnedRenderer::All) {
        if (renderer.mesh) _singles.push_back({&renderer, renderer.WorldBounds(), false, &renderer});
    }
}

DrawQueue SceneMeshes::Cull(const View& view, Selection selection) {
    Pass pass{view, selection, DrawQueue(view.position)};
    for (StaticBatch* batch : _batches) Cull(pass, *batch);
    for (Single& single : _singles) Cull(pass, single);
    for (const InstancedRenderer& renderer : InstancedRenderer::All) Cull(pass, renderer);
    return std::move(pass.queue);
}

void SceneMeshes::Cull(Pass& pass, StaticBatch& batch) {
    if (!pass.Wants(batch.castsShadows ? Shadows::On : Shadows::Off, true) || !pass.view.Sees(batch.bounds)) return;
    if (IsShadowUnseen(pass, batch.bounds, true)) return;
    const GpuMesh& mesh = batch.Merged();
    const float pixel = pass.view.PixelSize(pass.view.DistanceTo(batch.bounds));
    const IndexRange range = batch.WiderThan(pixel * NarrowestStrip / _detailBias);
    if (range.count == 0) return;
    pass.queue.Add({&mesh, range, batch.material}, Translation(batch.origin), SortDistance(pass.view, batch.bounds),
                   batch.bounds);
}

void SceneMeshes::Cull(Pass& pass, Single& single) {
    const MeshDrawable& drawable = *single.drawable;
    const Bounds bounds = single.skinned ? single.bounds.Grown(single.bounds.Size().y * PoseReach) : single.bounds;
    if (!pass.view.Sees(bounds) || !pass.Wants(drawable.shadows, single.resting)) return;
    if (IsShadowUnseen(pass, bounds, single.resting)) return;
    const float radius = Radius(single.bounds), distance = pass.view.DistanceTo(single.bounds);
    if (IsTooSmall(pass, radius, distance)) return;

    const bool distant = UsesDistantMesh(pass, drawable, radius, distance);
    GLuint& bent = single.bent[distant];
    if (single.skinned && !bent) bent = Skin(*single.skinned, distant ? *drawable.distantMesh : *drawable.mesh);
    const Mat4 world = single.skinned ? Translation(drawable.Position()) : drawable.Owner().WorldMatrix();
    for (const Part& part : PartsOf(pass, drawable, distant, bent)) {
        pass.queue.Add(part, world, SortDistance(pass.view, single.bounds), bounds);
    }
}

void SceneMeshes::Cull(Pass& pass, const InstancedRenderer& renderer) {
    if (!renderer.mesh || !pass.Wants(renderer.shadows, true) || !pass.view.Sees(renderer.WorldBounds())) return;
    const std::array parts{PartsOf(pass, renderer, false), PartsOf(pass, renderer, renderer.distantMesh != nullptr)};
    const Vec3 meshCenter = renderer.mesh->bounds.Center();
    const float meshRadius = Radius(renderer.mesh->bounds);
    for (const Mat4& world : renderer.Instances()) {
        const Vec3 center = TransformPoint(world, meshCenter);
        const float radius =
            meshRadius * std::sqrt(std::max({LengthSquared(Vec3(world[0])), LengthSquared(Vec3(world[1])),
                                             LengthSquared(Vec3(world[2]))}));
        if (!pass.view.Sees(center, radius)) continue;
        const float distance = Distance(center, pass.view.position);
        if (IsTooSmall(pass, radius, distance) || IsBeyondLamp(pass, distance - radius)) continue;
        for (const Part& part : parts[UsesDistantMesh(pass, renderer, radius, distance)]) {
            pass.queue.Add(part, world, distance, Bounds::Around(center, Vec3{2 * radius}));
        }
    }
}

/// Resting shadows are kept while the camera turns, so those it does not see are drawn too; but not for a plan view.
bool SceneMeshes::IsShadowUnseen(const Pass& pass, const Bounds& caster, bool resting) const {
    if (!pass.IsShadow()) return false;
    if (IsBeyondLamp(pass, pass.view.DistanceTo(caster))) return true;
    if (resting && !_camera->lens.orthographic) return false;
    return (!resting && _camera->DistanceTo(caster) > Radius(caster) * ShadowRadii * _detailBias) ||
           !_camera->Sees(caster.Grown(caster.Size().y * ShadowReach));
}

/// A lamp's light ends at its range, and so does its shadow map's view. What lies beyond can only shade what lies
/// farther still, which the lamp does not light; and a caster in a corner of the view may well lie beyond.
bool SceneMeshes::IsBeyondLamp(const Pass& pass, float distance) {
    return pass.IsShadow() && !pass.view.lens.orthographic && distance > pass.view.lens.farPlane;
}

bool SceneMeshes::IsTooSmall(const Pass& pass, float radius, float distance) const {
    return radius * _detailBias < SmallestRadius * pass.view.PixelSize(distance);
}

bool SceneMeshes::UsesDistantMesh(const Pass& pass, const MeshDrawable& drawable, float radius, float distance) const {
    // A resting shadow is drawn seldom, so it can afford to match what casts it.
    if (!drawable.distantMesh || pass.selection == Selection::RestingCasters) return false;
    return pass.IsShadow() || distance > radius * DistantRadii * _detailBias;
}

std::vector<Part> SceneMeshes::PartsOf(const Pass& pass, const MeshDrawable& drawable, bool distant, GLuint bent) {
    const GpuMesh& mesh = _gpu.resources.Of(distant ? drawable.distantMesh : drawable.mesh);
    std::vector<Part> parts;
    for (size_t submesh = 0; submesh < mesh.Submeshes().size(); ++submesh) {
        const IndexRange range = mesh.Submeshes()[submesh];
        const Material* material = drawable.MaterialOf(submesh).get();
        if (range.count == 0 || !material || (pass.IsShadow() && material->IsTransparent())) continue;

        // Neighbours that look alike make one draw, and in a shadow all that is opaque looks alike.
        Part* last = parts.empty() ? nullptr : &parts.back();
        const bool follows = last && last->range.first + last->range.count == range.first;
        if (follows && (last->material == material || (pass.IsShadow() && last->material->blend == Blend::Opaque &&
                                                       material->blend == Blend::Opaque))) {
            last->range.count += range.count;
        } else {
            parts.push_back({&mesh, range, material, bent});
        }
    }
    return parts;
}

GLuint SceneMeshes::Skin(const SkinnedRenderer& renderer, const Mesh& mesh) {
    if (_bentBuffersUsed == _bentBuffers.size()) _bentBuffers.emplace_back();
    const GLuint buffer = _bentBuffers[_bentBuffersUsed++];
    Upload(GL_ARRAY_BUFFER, buffer, Bend(mesh, renderer.SkinMatrices()));
    return buffer;
}

}  // namespace mt
