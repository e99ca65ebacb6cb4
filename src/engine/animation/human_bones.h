#pragma once

#include <cstddef>

namespace mt {

class Node;

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr size_t HumanBoneCount = static_cast<size_t>(HumanBone::RightFoot) + 1;

/// The first node, depth first from the model itself, whose name ends with the bone's; or null. It searches the whole
/// model, so keep the answer.
Node* FindBone(Node& model, HumanBone bone);

/// It has hips, a left upper leg and a left upper arm.
bool IsHumanoid(Node& model);

}  // namespace mt
