/*
 * Turns a track's keys into one property of a pose at a given time, leaving the pose's other
 * properties alone.
 */
#include "engine/animation/animation_clip.h"

namespace mt {
namespace {

Quat AsRotation(Vec4 value) {
    // `Quat` takes w first, while the keys store it last. `Slerp` needs unit rotations, hence the
    // normalizing.
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

}  // namespace

void AnimationTrack::Sample(float time, LocalPose& pose) const {
    // `later` is the first key after `time`. With times 0, 1, 2 and time 1.25 it is 2, so keys 1
    // and 2 mix at share 0.25. Before the first key or past the last, `from` and `to` are the same
    // key.
    const auto later = static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const size_t from = later == 0 ? 0 : later - 1;
    const size_t to = std::min(later, times.size() - 1);
    const float share = stepped ? 0 : InverseLerp(times[from], times[to], time);
    switch (property) {
        case Property::Position: pose.position = Lerp(Vec3(values[from]), Vec3(values[to]), share); break;
        case Property::Rotation: pose.rotation = Slerp(AsRotation(values[from]), AsRotation(values[to]), share); break;
        case Property::Scale: pose.scale = Lerp(Vec3(values[from]), Vec3(values[to]), share); break;
    }
}

}  // namespace mt
