#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/human_bones.h"
#include "engine/graphics/listed.h"
#include "engine/scene/component.h"

namespace mt {

class ClipPlayer;
struct AnimationClip;

/// Tells its node's clip player what to play, by a controller's rules. It never moves the node itself. Without a
/// controller it does nothing, and a parameter that the controller does not declare is ignored.
class Animator final : public Listed<Animator, Component> {
public:
    bool usesRealTime = false;
    bool posesUnseen = true;

    bool HasController() const { return _controller != nullptr; }
    void SetController(AnimatorControllerPtr controller);

    /// With a damping time, the parameter only eases toward the value by one frame's worth.
    void SetFloat(ParameterId id, float value, float dampingSeconds = 0);
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// Counts for the animator's next step alone.
    void Fire(ParameterId trigger) { SetBool(trigger, true); }

    /// Null unless the model is a humanoid with that bone. It answers while the animator is off, too.
    Node* Bone(HumanBone bone) const;

private:
    friend class Animation;

    void Step();
    bool Holds(const AnimatorController::State& state) const;
    std::optional<size_t> ChooseState() const;
    void Enter(size_t state);

    AnimatorControllerPtr _controller;
    Ref<ClipPlayer> _player;
    std::vector<float> _values;
    std::vector<const AnimationClip*> _clips;  ///< For each state; null where the model has none.
    std::optional<size_t> _state;
};

}  // namespace mt
