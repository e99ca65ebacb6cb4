/*
 * Runs one frame of animation and judges whether a ball may be in view. Animators go first, so a
 * clip they pick is posed by its player in the same frame.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace mt {

void Animation::Step() {
    for (Animator& animator : Animator::All) animator.Step();
    for (ClipPlayer& player : ClipPlayer::All) player.Step();
}

bool Animation::MightBeSeen(Vec3 center, float radius) {
    const Camera* camera = Camera::Main();
    if (!camera || camera->IsOrthographic()) return true;
    // In camera space, z is the depth ahead, and `outside` is the distance beyond the side planes.
    // With slope 1, a centre at (5, 0, 3) lies (5 - 3) / √2 ≈ 1.41 outside, so radius 2 is seen
    // and radius 1 is not.
    const Vec3 local = Inverse(camera->Owner().Rotation()) * (center - camera->Position());
    const Vec2 slope = camera->HalfExtent(Camera::ScreenAspect);
    const Vec2 outside = (glm::abs(Vec2(local)) - slope * local.z) / glm::sqrt(1.0f + slope * slope);
    return outside.x < radius && outside.y < radius;
}

}  // namespace mt
