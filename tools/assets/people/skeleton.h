#pragma once

#include "people/look.h"

#include <array>
#include <string>

namespace mt::assets::people {

/// The left side's bones follow the right side's in the same order.
enum Bone { Hips, Spine, Chest, Neck, Head, UpperArm, LowerArm, Hand, UpperLeg, LowerLeg, Foot, Toe };
constexpr int BonesPerSide = Toe - UpperArm + 1;
constexpr int BoneCount = UpperArm + 2 * BonesPerSide;

constexpr float ElbowDrop = 0.29f;  ///< Along the arm, from the shoulder.
constexpr float WristDrop = 0.55f;

/// The same bone on the other side of the body.
int Opposite(int bone);

/// How strongly each bone pulls a vertex; sums to 1.
using Weights = std::array<float, BoneCount>;

Weights Only(int bone);
Weights Blend(const Weights& from, const Weights& to, float share);

/// The rest pose in the game's axes: upright, facing +z, the right hand at +x, no bone rotated.
struct Skeleton {
    struct Joint {
        std::string name;
        int parent = -1;
        Vec3 position{};  ///< From the soles, not from the parent.
    };

    explicit Skeleton(const Physique& physique);

    /// Places a point of a right arm that was modelled hanging straight down from the origin.
    Vec3 FromArm(Vec3 point) const;

    Weights TrunkWeights(Vec3 point) const;
    Weights NeckWeights(Vec3 point) const;
    Weights ArmWeights(Vec3 point) const;
    Weights LegWeights(Vec3 point) const;

    std::array<Joint, BoneCount> joints;
};

}  // namespace mt::assets::people
