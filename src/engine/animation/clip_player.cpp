/*
 * Advances the current clip's time and writes the resulting pose to the nodes, blended with the
 * pose that showed when the clip began. `CrossFade` records that pose and resets the clock; each
 * `Step` then moves time and fade along and calls `Pose`. Nodes, model parts, `_fadeFrom` and
 * `_sampled` share one index, which is also the track's node number.
 */
#include "engine/animation/clip_player.h"

#include <set>

#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// No animated model, nor much of its shadow, reaches farther than this from its origin.
constexpr float ModelReach = 4;

}  // namespace

ClipPlayer::ClipPlayer(ModelPtr model, std::vector<Ref<Node>> nodes)
    : _model(std::move(model)), _nodes(std::move(nodes)), _fadeFrom(_nodes.size()), _sampled(_nodes.size()) {
    // Gathered over all clips, not just the current one, so that a node moved by one clip is reset
    // by the next. The set drops duplicates, as a node often has several tracks.
    std::set<size_t> animated;
    for (const AnimationClip& clip : _model->clips) {
        for (const AnimationTrack& track : clip.tracks) animated.insert(track.node);
    }
    _animated.assign(animated.begin(), animated.end());
}

const AnimationClip* ClipPlayer::FindClip(std::string_view word) const {
    for (const AnimationClip& clip : _model->clips) {
        // Only the clip's name is lowered, so a word with capitals finds nothing.
        if (Text::Contains(Text::Lower(clip.name), word)) return &clip;
    }
    return nullptr;
}

bool ClipPlayer::HasFinished() const {
    // A looping clip never finishes, while a player without a clip counts as finished.
    return !_clip || (_playback == Playback::Once && _time >= _clip->duration);
}

void ClipPlayer::CrossFade(const AnimationClip& clip, float seconds, Playback playback) {
    for (const size_t i : _animated) {
        // Taken from the nodes themselves, so a fade that interrupts another starts from the
        // mixture on show and does not jump.
        if (_nodes[i]) _fadeFrom[i] = {_nodes[i]->LocalPosition(), _nodes[i]->LocalRotation(), _nodes[i]->LocalScale()};
    }
    _clip = &clip;
    _playback = playback;
    _time = 0;
    _fadeSeconds = _fadeLeft = seconds;
}

void ClipPlayer::Step() {
    if (!_clip) return;
    const float seconds = usesRealTime ? Clock::RealDelta() : Clock::Delta();
    _time += seconds * speed;
    // A clip played once runs on past its duration; sampling then holds the last keys.
    if (_playback == Playback::Loop && _clip->duration > 0) _time = Wrap(_time, _clip->duration);
    // The fade ignores `speed`: a clip at double speed still fades in over the given seconds.
    _fadeLeft = MoveTowards(_fadeLeft, 0, seconds);
    if (posesUnseen || Animation::MightBeSeen(Position(), ModelReach)) Pose();
}

/// What the clip does not move goes back to rest, so that nothing is left over from the clip before.
void ClipPlayer::Pose() {
    for (const size_t i : _animated) _sampled[i] = _model->parts[i].pose;
    for (const AnimationTrack& track : _clip->tracks) track.Sample(_time, _sampled[track.node]);

    // The old pose's share, falling from 1 to 0. With 0.05 s left of a 0.2 s fade, it is 0.25.
    const float remnant = InverseLerp(0, _fadeSeconds, _fadeLeft);
    for (const size_t i : _animated) {
        // A node that is gone keeps its slot, so the other indices stay valid.
        if (!_nodes[i]) continue;
        _nodes[i]->SetLocalPosition(Lerp(_sampled[i].position, _fadeFrom[i].position, remnant));
        _nodes[i]->SetLocalRotation(Slerp(_sampled[i].rotation, _fadeFrom[i].rotation, remnant));
        _nodes[i]->SetLocalScale(Lerp(_sampled[i].scale, _fadeFrom[i].scale, remnant));
    }
}

}  // namespace mt
