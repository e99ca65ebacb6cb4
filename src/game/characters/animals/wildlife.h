#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mt {

class Animal;

/// Keeps a few deer and rabbits roaming the forests around the player, and takes away those he leaves behind.
class Wildlife : public Component {
private:
    void Update() override;

    void RemoveBeyond(float range, Vec3 player);
    void SpawnNear(Vec3 player);

    std::vector<Ref<Animal>> _mine;
    float _secondsToTick = 3;
};

}  // namespace mt
