#pragma once

#include <array>
#include <optional>

#include "engine/animation/human_bones.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class Node;

/// Poses a humanoid's bones, whatever their own axes, in the space of the character that carries the model: x to its
/// right, y up, z ahead. A pose is worked out apart from the scene, and each node is written once.
/// Whatever is asked of a bone that the model lacks is skipped.
class HumanoidRig {
public:
    /// Takes the present pose as the rest pose.
    explicit HumanoidRig(Node& model);

    /// Starts a pose from rest.
    void Begin();
    /// Turns a bone, with all that hangs from it.
    void Turn(HumanBone bone, Quat rotation);
    /// Points a limb's bone along a direction by the shortest turn. A foot points with its toe.
    void Aim(HumanBone bone, Vec3 direction);
    /// In metres, at any scale of the model.
    void MoveHips(Vec3 offset) { _hipsOffset += offset; }
    /// Writes the pose to the nodes.
    void Finish();

private:
    struct Joint {
        Ref<Node> node;
        std::optional<HumanBone> ancestor;  ///< The nearest bone above it; without one, the model.
        Quat link;                          ///< Its parent's rotation in that ancestor's space.
        Quat rest;
        Quat local;
        Vec3 pointing;  ///< Toward the limb's next bone, in its own space; zero without one.
    };

    Joint& operator[](HumanBone bone) { return _joints[static_cast<size_t>(bone)]; }
    void Link(Joint& joint);
    Quat ParentRotation(const Joint& joint);

    Ref<Node> _model;
    std::array<Joint, HumanBoneCount> _joints;
    Quat _modelRotation;
    Vec3 _hipsRest;
    Vec3 _hipsOffset;
    float _hipsSpaceScale = 1;  ///< Of the hips' parent, within the model.
};

}  // namespace mt
