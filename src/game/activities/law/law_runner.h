#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mt {

class Drivable;
class Enemy;
class PlayerController;

/// The world's answer to `Law`. Twice a second it watches the player's driving, lets the heat fade, and sends whoever
/// his stars and his bounty call for. Nobody is sent while he is indoors. Every game scene starts without heat.
class LawRunner : public Component {
public:
    /// One whose defeat is not remembered.
    static Enemy& SpawnEnemy(std::string_view type, Vec3 position, std::string_view title = "");

    /// He makes for the player at once.
    Enemy& SpawnOfficer(Vec3 position);
    /// One group, out of sight, as large and as dangerous as the bounty deserves.
    void SpawnHunters(Vec3 around, int bounty);

private:
    void OnAdded() override;
    void Update() override;

    void Tick(const PlayerController& player);
    void WatchTraffic(const PlayerController& player);
    bool IsWatched(Vec3 position) const;
    void SendOfficers(Vec3 position, int stars);
    void SendCar(Vec3 position, int stars);
    void RouseIdleOfficers(Vec3 position);
    void SendHunters(Vec3 position);
    void CallOffOfficers();

    std::vector<Ref<Enemy>> _cops;
    std::vector<Ref<Enemy>> _hunters;
    Ref<Drivable> _lastVehicle;
    // Seconds until each is due.
    float _nextTick = 0;
    float _nextOfficer = 3;
    float _nextCar = 20;
    float _nextHunters = 0;
};

}  // namespace mt
