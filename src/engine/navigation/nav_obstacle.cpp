/*
 * Watches an obstacle's pose and cuts or closes its hole to match. `Step` closes the hole when the
 * pose changes and cuts it once the pose has settled; `SetHole` marks the tiles there stale in
 * each mesh.
 */
#include "engine/navigation/nav_obstacle.h"

#include <utility>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float SettleSeconds = 0.5f;

}  // namespace

void NavObstacle::OnEnable() {
    All.Add(*this);
    _poseVersion.reset();
    _secondsToSettle = 0;
}

void NavObstacle::OnDisable() {
    All.Remove(*this);
    SetHole(std::nullopt);
}

void NavObstacle::Step(float seconds) {
    const uint32_t version = Owner().PoseVersion();
    // The first look after enabling has no old version to differ from, so a parked obstacle carves
    // without waiting.
    if (std::exchange(_poseVersion, version).value_or(version) != version) {
        _secondsToSettle = SettleSeconds;
        return SetHole(std::nullopt);
    }
    if (_carved || (_secondsToSettle -= seconds) > 0) return;

    const Bounds box = Bounds::Around(_center, _size);
    _outline = {box.min, Vec3{box.max.x, box.min.y, box.min.z}, WithY(box.max, box.min.y),
                Vec3{box.min.x, box.min.y, box.max.z}};
    for (Vec3& corner : _outline) corner = Owner().ToWorld(corner);
    SetHole(box.Transformed(Owner().WorldMatrix()));
}

void NavObstacle::SetHole(const std::optional<Bounds>& hole) {
    // Closing a hole reports the bounds it had, since `hole` is then empty.
    const auto changed = hole ? hole : _carved;
    _carved = hole;
    if (!changed) return;
    for (NavMesh& mesh : NavMesh::All) mesh.Invalidate(*changed);
}

}  // namespace mt
