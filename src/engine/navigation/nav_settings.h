#pragma once

namespace mt {

/// The walker that a navigation mesh is made for, and how finely it is made. Lengths are in metres.
struct NavSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float slopeDegrees = 45;
    float stepHeight = 0.4f;
    float voxelSize = 0.25f;
    int tileVoxels = 128;  ///< The edge of a tile.
};

}  // namespace mt
