/*
 * Works out where a mesh stands, and stamps the placement anew only when the mesh or the node's
 * pose has changed.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr double RestSeconds = 5;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(Owner().WorldMatrix()) : Bounds{};
}

const MeshRenderer::Placement& MeshRenderer::Place() const {
    static uint64_t lastStamp = 0;
    const bool isFirst = _placement.stamp == 0;
    const bool moved = !isFirst && Owner().PoseVersion() != _poseVersion;
    // `owner_before` both ways tells the meshes apart even when the old one is gone, without
    // keeping it alive.
    if (isFirst || moved || _placedMesh.owner_before(mesh) || mesh.owner_before(_placedMesh)) {
        _placement.bounds = WorldBounds();
        _placement.stamp = ++lastStamp;
        _placedMesh = mesh;
        _poseVersion = Owner().PoseVersion();
    }
    if (moved) _movedAt = Clock::PreciseTime();
    // Rest ends with a move and returns after more than `RestSeconds` without one.
    _placement.resting = settles && !moved && (_placement.resting || Clock::PreciseTime() - _movedAt > RestSeconds);
    return _placement;
}

}  // namespace mt
