#pragma once

#include "engine/scene/ref.h"

namespace mt {

class Light;
class PlayerController;

/// The light of the player's lamp, made when it is first lit. It points where the camera does, and dims and flickers
/// as the battery runs down.
class HeadLamp {
public:
    void Show(const PlayerController& player, bool on, float batteryPercent);

private:
    Ref<Light> _light;
};

}  // namespace mt
