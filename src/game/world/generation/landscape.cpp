/*
 * Builds the bare island from layered noise. `Natural` shapes hills and mountains and sinks them
 * towards the sea by the share of land, and `NaturalHub` eases the result down around the hub.
 * Scorch and forest are separate noise masks that do not affect the height.
 */
#include "game/world/generation/landscape.h"

#include <algorithm>
#include <cmath>

#include "game/world/generation/world_noise.h"

// Every peer must compute the same heights: keep the float operations in the order they stand.

namespace mt {
namespace {

constexpr float IslandRadius = 11000;
constexpr float SeaFloorDepth = 35;
constexpr float HubFloor = -0.08f;
constexpr float HubBlendDistance = 700;

/// 1 inland, falling to 0 out at sea along a ragged coast.
float LandShare(float x, float z) {
    const float distance = std::sqrt(x * x + z * z);
    const float raggedness = (WNoise::Fbm(x * 0.00022f + 11.3f, z * 0.00022f - 7.1f, 3) - 0.5f) * 0.55f;
    // Without the raggedness the coast would fall away between 9020 and 10780 m from the origin.
    return 1 - WNoise::Smooth(0.82f, 0.98f, distance / IslandRadius + raggedness);
}

float InlandHeight(float x, float z) {
    const float hills = (WNoise::Fbm(x * 0.0006f + 3.7f, z * 0.0006f + 1.9f, 4) - 0.5f) * 80;
    const float detail = (WNoise::Fbm(x * 0.005f + 31, z * 0.005f + 17, 2) - 0.5f) * 5;
    const float mountain = WNoise::Smooth(0.5f, 0.68f, WNoise::Fbm(x * 0.00018f + 40.5f, z * 0.00018f + 22.2f, 2));
    // Outside the mountains the costly ridge noise is skipped, since it would be multiplied by
    // almost nothing.
    const float ridge = mountain > 0.001f ? mountain * (WNoise::Ridged(x * 0.0011f + 7, z * 0.0011f + 9, 4) * 380) : 0;
    return mountain * 25 + (hills + 13 + detail + ridge);
}

}  // namespace

float Landscape::Natural(float x, float z) {
    const float land = LandShare(x, z);
    const float height = InlandHeight(x, z);
    // Scales the height above the sea floor: 65 m at a share of 0.5 becomes 100 * 0.5 - 35 = 15.
    // Full land returns the height untouched by rounding.
    return land >= 1 ? height : (height + SeaFloorDepth) * land - SeaFloorDepth;
}

float Landscape::NaturalHub(float x, float z) {
    const float distance = HubDist(x, z);
    if (distance <= 0) return HubFloor;
    // Gives the hub's floor at its edge and the natural height from 700 m outward.
    return (Natural(x, z) - HubFloor) * WNoise::Smooth(0, HubBlendDistance, distance) + HubFloor;
}

float Landscape::HubDist(float x, float z) {
    return HubHole.DistanceTo({x, z});
}

float Landscape::Scorch(float x, float z) {
    return WNoise::Smooth(0.6f, 0.7f, WNoise::Fbm(x * 0.0002f - 20.3f, z * 0.0002f + 13.7f, 2));
}

float Landscape::Forest(float x, float z) {
    return WNoise::Smooth(0.47f, 0.6f, WNoise::Fbm(x * 0.0012f + 50.1f, z * 0.0012f - 50.7f, 3));
}

}  // namespace mt
