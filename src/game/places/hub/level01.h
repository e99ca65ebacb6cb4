#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mt {

class Atmosphere;
class Hud;
class Light;

/// The game scene's level: the hand-built hub around the origin, and everything else that is set up with it.
///
/// The hub is built from the story's flags, in a fixed order and from a fixed seed. Peers rely on both: a vehicle is
/// known on the network by its place in that order, and the city's walls follow from every draw made before them.
class Level01 : public Component {
public:
    static Level01& Build(Ref<Hud> hud);

    void PowerWarehouse(bool on);

    Ref<Hud> hud;
    Ref<Atmosphere> atmosphere;
    Vec3 spawnPoint{-3, 0.1f, 31};  ///< In the old hall,
    float spawnYaw = 180;           ///< facing its door.
    Ref<Node> cinematicMirza;       ///< Where the camera stands while Mirza talks.
    std::vector<Ref<Light>> warehouseLights;

private:
    void BakeNavigation();
};

}  // namespace mt
