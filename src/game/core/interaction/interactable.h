#pragma once

#include <string>

#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

class PlayerController;

/// Anything the player can use. Each frame the player picks a target from `All`, the HUD shows its prompt, and the
/// interaction action calls its `Interact`.
class Interactable : public Component {
public:
    /// The enabled ones, in the order they were enabled.
    static inline Registry<Interactable> All;

    /// The first of `All` that is a `Kind` and passes the test, or null.
    template <class Kind, class Test>
    static Kind* Find(Test test) {
        return static_cast<Kind*>(All.Find([&](Interactable& candidate) {
            auto* match = dynamic_cast<Kind*>(&candidate);
            return match && test(*match);
        }));
    }

    virtual bool CanInteract() const { return true; }
    virtual std::string Prompt() const = 0;
    /// Where the player must reach and look, in the world.
    virtual Vec3 Point() const { return Position(); }
    virtual void Interact(PlayerController& player) = 0;

protected:
    // Overrides call these first.
    void OnEnable() override { All.Add(*this); }
    void OnDisable() override { All.Remove(*this); }
};

}  // namespace mt
