#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/characters/body/procedural_humanoid.h"

namespace mt {

class Animator;
class ParameterId;

/// The body of any humanoid. Its owner calls `Load` once and `Set` every frame, and never needs to know what moves the
/// model: the procedural skeleton where the model has the bones for it, else the model's own clips.
///
/// Bodies that are far off or out of sight are posed less often, so no rule of the game may depend on a bone.
class CharacterAnim : public Component {
public:
    Ref<Node> model;  ///< A child of the owner.
    Ref<Animator> animator;
    std::optional<ProceduralHumanoid> proc;
    /// Runs late in each frame, after the pose: the time to place what the body carries.
    std::function<void()> afterTick;
    /// Holds the skeleton still and skips `afterTick`.
    bool frozen = false;

    static bool HasModel(std::string_view name);

    /// Shows the model of that name from "Likovi/". False when there is none, and a grey capsule stands in.
    bool Load(std::string_view name);

    /// Speeds are in metres a second. It also counts the attack down.
    void Set(float speed, bool grounded, float vSpeed, bool crouch);

    void DoAttack();
    void DoHit();
    void Use();
    void PickUp() { Use(); }
    /// For half a second after `DoAttack`.
    bool Attacking() const { return _attackLeft > 0; }

    void SetTalk(bool talk);
    void SetDead(bool dead);

private:
    void LateUpdate() override;
    bool IsPoseDue() const;
    void Act(void (ProceduralHumanoid::*gesture)(), ParameterId trigger);

    float _attackLeft = 0;
    double _posedAt = -Infinity;  ///< In real time.
    float _stagger = 0;           ///< 0..1: keeps a crowd from posing all in one frame.
};

}  // namespace mt
