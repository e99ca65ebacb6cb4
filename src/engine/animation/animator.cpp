/*
 * Keeps the current parameter values of a controller and, once a step, picks the first state that
 * may play and has the clip player fade into its clip. `SetController` sizes the values and looks
 * up the clips, so it comes before any parameter is set. Parameters set between steps take effect
 * at the next one, after which triggers are cleared.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"

namespace mt {

using Play = AnimatorController::Play;

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    // The player is looked up only here, so it must already be on the node. Without one, every
    // clip is null and `Step` does nothing.
    _player = Owner().Get<ClipPlayer>();
    _state.reset();
    _clips.clear();
    if (!_controller) return;
    _values.assign(_controller->parameters.size(), 0);
    for (const auto& state : _controller->states) _clips.push_back(_player ? _player->FindClip(state.clip) : nullptr);
}

void Animator::SetFloat(ParameterId id, float value, float dampingSeconds) {
    const std::optional<size_t> index = _controller ? _controller->IndexOf(id) : std::nullopt;
    if (!index) return;
    // The exponential makes the easing independent of frame rate: a delta equal to the damping
    // time covers about 63% of the way, whether in one frame or several.
    const float share = dampingSeconds > 0 ? 1 - std::exp(-Clock::Delta() / dampingSeconds) : 1;
    _values[*index] = Lerp(_values[*index], value, share);
}

Node* Animator::Bone(HumanBone bone) const {
    return IsHumanoid(Owner()) ? FindBone(Owner(), bone) : nullptr;
}

void Animator::Step() {
    if (!_controller || !_player) return;
    _player->usesRealTime = usesRealTime;
    _player->posesUnseen = posesUnseen;
    if (const std::optional<size_t> state = ChooseState()) Enter(*state);
    // Cleared only after the choice, and even if no state used the trigger, so an unused one does
    // not linger.
    for (size_t i = 0; i < _values.size(); ++i) {
        if (_controller->parameters[i].kind == AnimatorController::Kind::Trigger) _values[i] = 0;
    }
}

bool Animator::Holds(const AnimatorController::State& state) const {
    return std::ranges::all_of(state.conditions, [&](const AnimatorController::Condition& condition) {
        return _values[condition.parameter] > condition.above && _values[condition.parameter] < condition.below;
    });
}

/// Empty when what plays should go on.
std::optional<size_t> Animator::ChooseState() const {
    // Runs in order of priority. A state whose clip is missing is passed over.
    for (size_t i = 0; i < _clips.size(); ++i) {
        const AnimatorController::State& state = _controller->states[i];
        const bool isCurrent = _state == i;
        if (_clips[i] && Holds(state)) {
            // A current loop or hold carries on undisturbed, but a `Once` whose conditions hold is
            // entered again and starts over.
            return isCurrent && state.play != Play::Once ? std::nullopt : std::optional(i);
        }
        // Earlier states have had their chance by now. Stopping here keeps later ones from cutting
        // the clip short; once it has finished, they are tried too.
        if (isCurrent && state.play == Play::Once && !_player->HasFinished()) break;
    }
    return std::nullopt;
}

void Animator::Enter(size_t state) {
    _state = state;
    const bool loops = _controller->states[state].play == Play::Loop;
    _player->CrossFade(*_clips[state], _controller->fadeSeconds, loops ? Playback::Loop : Playback::Once);
}

}  // namespace mt
