#pragma once

#include "engine/scene/component.h"

namespace mt {

class PlayerController;

/// The player's half of a shared dance. It ends when the time is up, when he moves off, or when his partner is gone.
/// His controls stay his own throughout.
class PlayerDance : public Component {
public:
    /// Replaces the dance that he is in.
    static void Begin(PlayerController& player, Node& partner, float seconds);

private:
    void Update() override;
    void SetWeight(float weight);

    Ref<PlayerController> _player;
    Ref<Node> _partner;
    float _elapsed = 0;
    float _seconds = 0;
};

}  // namespace mt
