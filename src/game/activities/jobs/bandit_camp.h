#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mt {

class Enemy;
class NavMesh;

/// A tent, a fire and three bandits beside a road. It bakes its own patch of walkable ground in the background, and
/// appears when that is done. If there was nowhere for a bandit to stand, it destroys its node and leaves nothing.
class BanditCamp : public Component {
public:
    /// The player is near enough, and the ground there is solid.
    static bool CanBePitched(Vec3 spot, Vec3 playerPosition);
    static BanditCamp& Create(Vec3 spot);

    /// There were bandits, and none is left standing.
    bool IsCleared() const;

private:
    void Update() override;

    void PlaceBandits();
    void Pitch();

    Vec3 _spot;
    Ref<NavMesh> _ground;
    std::vector<Ref<Enemy>> _bandits;
};

}  // namespace mt
