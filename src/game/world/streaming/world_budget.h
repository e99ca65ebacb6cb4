#pragma once

#include <array>

namespace mt {

/// How much of the open world a device is given. It follows the kind of device alone, not the quality setting.
/// Rings are counted in cells around the player's.
struct WorldBudget {
    int loadedRings;
    int propRings;      ///< Towns are built this far out.
    int fineTreeRings;  ///< Trees may show their near mesh this far out.
    int groundTexels;   ///< Along one edge of a chunk.
    int treesPerChunk;
    int mapPixels;
    double propMilliseconds;  ///< Of each frame, for building towns.
    int parkedCars;           ///< In one town.
    bool lampLights;
    float fogThinning;               ///< How much of the hub's fog is gone in the open country.
    float addedSight;                ///< Metres by which the far plane moves out there.
    float townLifeRange;             ///< A town comes alive within this distance and half its radius.
    std::array<int, 3> pedestrians;  ///< In a village, a small town and a city.
};

inline constexpr WorldBudget DesktopWorld{
    .loadedRings = 3,
    .propRings = 2,
    .fineTreeRings = 1,
    .groundTexels = 256,
    .treesPerChunk = 850,
    .mapPixels = 1024,
    .propMilliseconds = 5,
    .parkedCars = 14,
    .lampLights = true,
    .fogThinning = 0.8636364f,
    .addedSight = 700,
    .townLifeRange = 420,
    .pedestrians = {3, 6, 12},
};

inline constexpr WorldBudget MobileWorld{
    .loadedRings = 2,
    .propRings = 1,
    .fineTreeRings = 0,
    .groundTexels = 128,
    .treesPerChunk = 320,
    .mapPixels = 512,
    .propMilliseconds = 3,
    .parkedCars = 4,
    .lampLights = false,
    .fogThinning = 0.7954546f,
    .addedSight = 350,
    .townLifeRange = 280,
    .pedestrians = {2, 3, 5},
};

}  // namespace mt
