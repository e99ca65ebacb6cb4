#pragma once

#include <array>
#include <optional>

#include "engine/base/bounds.h"
#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

/// A box that cuts a hole in the navigation meshes while it is switched on and stands still. The hole comes and goes
/// a few frames late, since its tiles are baked again in the background.
class NavObstacle : public Component {
public:
    explicit NavObstacle(Vec3 size = Vec3{1}, Vec3 center = {}) : _size(size), _center(center) {}

private:
    friend class Navigation;
    friend class NavMesh;

    static inline Registry<NavObstacle> All;

    void OnEnable() override;
    void OnDisable() override;

    void Step(float seconds);
    void SetHole(const std::optional<Bounds>& hole);

    Vec3 _size;
    Vec3 _center;
    std::optional<uint32_t> _poseVersion;  ///< The node's, when it was last looked at.
    float _secondsToSettle = 0;
    std::optional<Bounds> _carved;  ///< Around the hole, while there is one.
    std::array<Vec3, 4> _outline{};
};

}  // namespace mt
