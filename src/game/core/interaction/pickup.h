#pragma once

#include <string>
#include <string_view>

#include "game/core/interaction/interactable.h"

namespace mt {

/// An item lying in the world, turning and glowing until it is taken. It is taken once in a play-through.
class Pickup : public Interactable {
public:
    /// Builds nothing and gives null when the pickup of this uid was already taken.
    static Pickup* Create(Node& parent, std::string_view item, std::string_view uid, Vec3 position, int amount = 1);

    std::string Prompt() const override;
    void Interact(PlayerController& player) override;

    std::string itemId;
    std::string uid;
    int amount = 1;

private:
    void BuildVisual();
    void Update() override;

    Ref<Node> _visual;
    float _age = 0;
};

}  // namespace mt
