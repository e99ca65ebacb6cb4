#pragma once

#include "engine/graphics/light.h"
#include "engine/scene/ref.h"

namespace mt {

class PlayerController;

/// The light of the player's lamp, made when it is first lit. It points where the camera does, and dims and flickers
/// as the battery runs down.
class HeadLamp {
public:
    /// At full battery. Its intensity carries the beam far down a street; a metre away the inverse square would make
    /// that forty times what shows a shirt in its own colour, so within a few metres the beam lights evenly.
    static constexpr LightSettings Beam{.type = LightType::Spot,
                                        .color = {1, 0.95f, 0.85f},
                                        .intensity = 60,
                                        .range = 38,
                                        .spotAngle = 58,
                                        .innerSpotAngle = 30,
                                        .evenWithin = 5};

    void Show(const PlayerController& player, bool on, float batteryPercent);

private:
    Ref<Light> _light;
};

}  // namespace mt
