/*
 * The answer to whether a creature is near is kept between looks at random intervals, and the
 * collected drawables are switched apart from that: nothing is hidden until the owner calls
 * `SetShown`.
 */
#include "game/characters/body/distance_culling.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"

namespace mt {

void DistanceCulling::Collect(Node& root) {
    for (Drawable* drawable : root.GetAllInChildren<Drawable>()) _drawables.emplace_back(drawable);
}

bool DistanceCulling::IsNear(Vec3 position, float dt) {
    _secondsToLook -= dt;
    if (_secondsToLook > 0) return _near;
    _secondsToLook = Random::Range(_sight.shortestInterval, _sight.longestInterval);
    const Camera* camera = Camera::Main();
    const float range = Settings::IsMobile() ? _sight.rangeOnMobile : _sight.range;
    _near = !camera || Distance(camera->Position(), position) < range;
    return _near;
}

void DistanceCulling::SetShown(bool shown) {
    // The exchange stores the new state and returns the old one, so the drawables are touched only
    // when it changes.
    if (shown == std::exchange(_shown, shown)) return;
    for (const Ref<Drawable>& drawable : _drawables) drawable->SetEnabled(shown);
}

}  // namespace mt
