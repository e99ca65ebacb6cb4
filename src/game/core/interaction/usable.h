#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/interaction/interactable.h"

namespace mt {

/// An unseen point with a prompt and an action, placed on whatever it stands for: a note, a switch, a bed.
class Usable : public Interactable {
public:
    /// Returns whether the use counts. One that does not leaves a once-only point on offer.
    using Action = std::function<bool(PlayerController&)>;

    /// Builds nothing and gives null when a once-only point of this uid was already used.
    static Usable* Create(Node& parent, std::string_view uid, Vec3 position, std::string_view prompt, Action action,
                          bool once = false);

    std::string Prompt() const override { return prompt; }
    void Interact(PlayerController& player) override;

    std::string uid;
    std::string prompt;
    Action action;
    bool once = false;
};

}  // namespace mt
