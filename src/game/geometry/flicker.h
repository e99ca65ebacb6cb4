#pragma once

#include "engine/scene/component.h"

namespace mt {

class Light;

/// Makes the light on its node stutter like a failing lamp.
class Flicker : public Component {
private:
    void Start() override;
    void Update() override;

    Ref<Light> _light;
    float _fullIntensity = 0;
    float _time = 0;
};

}  // namespace mt
