#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

class CharacterAnim;
class NavAgent;
class PlayerController;
class TextMesh;

/// What every walking character but the player has: a solid body, a model, a navigation agent and a name overhead.
/// A subclass calls `Setup` when it starts; then, in each frame, it moves and ends with `Animate`.
class NpcBase : public Component {
public:
    /// Of every kind, active or not.
    static inline Registry<NpcBase> Everyone;

    ~NpcBase() override { Everyone.Remove(*this); }

    Ref<NavAgent> agent;
    Ref<CharacterAnim> anim;
    std::string displayName = "NPC";
    /// May walk where there is no navigation mesh.
    bool freeMove = false;

protected:
    NpcBase() { Everyone.Add(*this); }

    /// `fallback` is the model to show when `modelName` is missing.
    void Setup(std::string_view modelName, std::string_view label, Color labelColor,
               std::string_view fallback = "Orvan");
    /// The name overhead, once `Setup` has made it.
    TextMesh& Label() const;
    void ResizeLabel(float characterSize, float height);

    /// One frame of walking; true on arrival. Whoever has no way to walk there counts as arrived.
    bool MoveTo(Vec3 point, float speed);
    /// One frame of walking straight at the target, sliding along walls; true when close to it.
    bool FreeStep(Vec3 target, float speed);
    /// One frame of turning; `rate` is the share of the remaining turn that is made in a second.
    void FaceTowards(Vec3 point, float rate);
    void Stop();
    /// Shows this frame's walking on the model.
    void Animate();

    /// For the subclass to find when it first needs it.
    Ref<PlayerController> player;

private:
    Vec3 AroundWalls(Vec3 direction) const;
    float GroundAt(Vec3 point) const;
    void TurnTowards(Vec3 direction, float rate);

    float _freeSpeed = 0;  ///< Of this frame's free step.
};

}  // namespace mt
