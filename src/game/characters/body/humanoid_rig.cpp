/*
 * A pose is built up in the joints' `local` rotations and reaches the nodes only in `Finish`. The
 * constructor records how each bone rests, which bone is above it and where it points; `Begin`
 * then returns to rest, and `Turn` and `Aim` change one joint at a time. Rotations above a joint
 * are worked out afresh from the current pose, so a change to a bone carries along everything
 * beneath it.
 */
#include "game/characters/body/humanoid_rig.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

using enum HumanBone;

constexpr std::pair<HumanBone, HumanBone> LimbSegments[] = {
    {LeftUpperArm, LeftLowerArm},   {LeftLowerArm, LeftHand},       {LeftUpperLeg, LeftLowerLeg},
    {LeftLowerLeg, LeftFoot},       {RightUpperArm, RightLowerArm}, {RightLowerArm, RightHand},
    {RightUpperLeg, RightLowerLeg}, {RightLowerLeg, RightFoot},
};

Vec3 Pointing(const Node& bone, const Node& next) {
    return Normalized(bone.ToLocal(next.Position()));
}

}  // namespace

HumanoidRig::HumanoidRig(Node& model) : _model(model) {
    for (size_t i = 0; i < HumanBoneCount; ++i) {
        Node* node = FindBone(model, static_cast<HumanBone>(i));
        // A result that is the model itself is not taken as a bone; that joint stays without a
        // node.
        if (node != &model) _joints[i].node = node;
    }
    // Linking looks for ancestors among the joints, so every node must have been found before.
    for (Joint& joint : _joints) {
        if (joint.node) Link(joint);
    }
    for (const auto& [bone, next] : LimbSegments) {
        Joint& joint = (*this)[bone];
        if (joint.node && (*this)[next].node) joint.pointing = Pointing(*joint.node, *(*this)[next].node);
    }
    for (const HumanBone bone : {LeftFoot, RightFoot}) {
        Joint& foot = (*this)[bone];
        if (foot.node && foot.node->ChildCount() > 0) foot.pointing = Pointing(*foot.node, foot.node->Child(0));
    }
    if (const Ref<Node>& hips = (*this)[Hips].node) {
        _hipsRest = hips->LocalPosition();
        // Only the part within the model is kept, so the model may be rescaled later: `Finish`
        // multiplies by its scale at that time.
        _hipsSpaceScale = hips->Parent()->Scale().y / model.Scale().y;
    }
}

void HumanoidRig::Link(Joint& joint) {
    joint.rest = joint.node->LocalRotation();
    for (const Node* above = joint.node->Parent(); _model != above; above = above->Parent()) {
        const auto bone = std::ranges::find_if(_joints, [&](const Joint& other) { return other.node == above; });
        if (bone != _joints.end()) {
            joint.ancestor = static_cast<HumanBone>(bone - _joints.begin());
            return;
        }
        // Nodes in between that are no known bones are folded into the link. The walk goes upward,
        // so each rotation is put in front.
        joint.link = above->LocalRotation() * joint.link;
    }
}

Quat HumanoidRig::ParentRotation(const Joint& joint) {
    if (!joint.ancestor) return _modelRotation * joint.link;
    const Joint& ancestor = (*this)[*joint.ancestor];
    return ParentRotation(ancestor) * ancestor.local * joint.link;
}

void HumanoidRig::Begin() {
    _modelRotation = _model && _model->Parent() ? _model->LocalRotation() : Quat{};
    _hipsOffset = {};
    for (Joint& joint : _joints) joint.local = joint.rest;
}

void HumanoidRig::Turn(HumanBone bone, Quat rotation) {
    Joint& joint = (*this)[bone];
    const Quat parent = ParentRotation(joint);
    // The rotation is given in the character's space. Going through the parent's rotation and back
    // turns it into a local change, whatever the bone's own axes.
    joint.local = Inverse(parent) * rotation * parent * joint.local;
}

void HumanoidRig::Aim(HumanBone bone, Vec3 direction) {
    Joint& joint = (*this)[bone];
    if (joint.pointing == Vec3{}) return;
    // Both directions are in the parent's space here, and the shortest turn between them adds no
    // twist.
    joint.local =
        RotationBetween(joint.local * joint.pointing, Inverse(ParentRotation(joint)) * direction) * joint.local;
}

void HumanoidRig::Finish() {
    const Joint& hips = (*this)[Hips];
    // Without hips no bone is written at all.
    if (!hips.node) return;
    const float scale = _hipsSpaceScale * _model->Scale().y;
    // The offset is turned into the space of the hips' parent and divided by its scale: at a scale
    // of 2, 0.1 metres become 0.05. A scale of 0 would divide by zero, so the hips then stay put.
    if (scale > 0) hips.node->SetLocalPosition(_hipsRest + Inverse(ParentRotation(hips)) * _hipsOffset / scale);
    for (const Joint& joint : _joints) {
        if (joint.node) joint.node->SetLocalRotation(joint.local);
    }
}

}  // namespace mt
