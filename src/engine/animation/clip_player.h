#pragma once

#include <span>

#include "engine/animation/model.h"
#include "engine/graphics/listed.h"
#include "engine/scene/component.h"

namespace mt {

enum class Playback {
    Loop,
    Once,  ///< Holds its last pose.
};

/// Poses a model's nodes from its clips, one clip at a time. Until it is given one, it leaves them alone.
class ClipPlayer final : public Listed<ClipPlayer, Component> {
public:
    /// `nodes` are the instances of the model's parts.
    ClipPlayer(ModelPtr model, std::vector<Ref<Node>> nodes);

    /// Of the current clip.
    float speed = 1;
    bool usesRealTime = false;
    /// If not, time goes on while the camera looks away, and the nodes stay as they are.
    bool posesUnseen = true;

    std::span<const AnimationClip> Clips() const { return _model->clips; }
    /// The first clip whose name, in lower case, contains the word; or null.
    const AnimationClip* FindClip(std::string_view word) const;
    /// Null before the first `CrossFade`.
    const AnimationClip* Current() const { return _clip; }
    bool HasFinished() const;

    /// Starts one of `Clips()` from its beginning, and blends into it from the pose that shows now.
    void CrossFade(const AnimationClip& clip, float seconds, Playback playback = Playback::Loop);

private:
    friend class Animation;

    void Step();
    void Pose();

    ModelPtr _model;
    std::vector<Ref<Node>> _nodes;
    std::vector<size_t> _animated;  ///< The nodes that any clip moves.
    std::vector<LocalPose> _fadeFrom;
    std::vector<LocalPose> _sampled;
    const AnimationClip* _clip = nullptr;  ///< Kept alive by `_model`.
    Playback _playback = Playback::Loop;
    float _time = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
};

}  // namespace mt
