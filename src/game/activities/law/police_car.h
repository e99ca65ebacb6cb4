#pragma once

#include "engine/scene/component.h"

namespace mt {

class LawRunner;
class Light;

/// Drives its vehicle at the player and lets out two officers. Then it takes itself off, and leaves a parked car.
class PoliceCar : public Component {
public:
    static PoliceCar& Spawn(Vec3 position, LawRunner& runner);

private:
    void Update() override;

    void Steer(Vec3 target, float dt);
    void Advance(float dt);
    void PullUp();

    Ref<LawRunner> _runner;
    float _secondsOut = 0;
};

/// The flashing red and blue bar on a vehicle's roof.
class PoliceLights : public Component {
private:
    void OnAdded() override;
    void Update() override;

    Ref<Light> _red;
    Ref<Light> _blue;
    float _phase = 0;
};

}  // namespace mt
