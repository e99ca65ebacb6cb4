#pragma once

#include <optional>

#include "game/characters/body/humanoid_motion.h"
#include "game/characters/body/humanoid_rig.h"

namespace mt {

/// Moves a humanoid model without clips: every pose is built afresh from the rest pose, out of the inputs that it
/// inherits and a little remembered motion.
class ProceduralHumanoid : public HumanoidInputs {
public:
    /// Empty unless the model is a humanoid. Otherwise this switches the model's animator off, and turns a model round
    /// whose toes point backward.
    static std::optional<ProceduralHumanoid> Attach(Node& model);

    // Each restarts if it is running.
    void Attack() { _motion.attack.Start(); }
    void Hit() { _motion.hit.Start(); }
    void Use() { _motion.use.Start(); }

    /// Lets a frame's game time pass, and leaves the bones as they are.
    void Tick();
    /// Brings the bones up to date.
    void Pose();

private:
    explicit ProceduralHumanoid(Node& model);

    HumanoidRig _rig;
    HumanoidMotion _motion;
};

}  // namespace mt
