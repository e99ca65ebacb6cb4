/*
 * Attaches hand-computed animation to a humanoid model and drives it in two steps: `Tick` advances
 * the remembered motion, and `Pose` writes it to the bones. The model must outlive the object,
 * whose rig is built from its bones.
 */
#include "game/characters/body/procedural_humanoid.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/characters/body/humanoid_pose.h"

namespace mt {
namespace {

constexpr float ShortestToe = 0.01f;

bool FacesBackward(Node& model) {
    const Node* foot = FindBone(model, HumanBone::LeftFoot);
    if (!foot || foot->ChildCount() == 0) return false;
    // The foot's first child stands for the toe; flattening leaves just the heading to compare
    // with the parent's.
    const Vec3 toe = Flat(foot->Child(0).Position() - foot->Position());
    const Vec3 forward = model.Parent() ? model.Parent()->Forward() : Axis::Forward;
    return Length(toe) > ShortestToe && Dot(toe, forward) < 0;
}

}  // namespace

std::optional<ProceduralHumanoid> ProceduralHumanoid::Attach(Node& model) {
    if (!IsHumanoid(model)) return std::nullopt;
    // The turn comes before the constructor builds the rig, so the rig starts from the corrected
    // model.
    if (FacesBackward(model)) model.SetLocalRotation(YawRotation(180) * model.LocalRotation());
    for (Animator* animator : model.GetAllInChildren<Animator>()) animator->SetEnabled(false);
    return ProceduralHumanoid(model);
}

ProceduralHumanoid::ProceduralHumanoid(Node& model) : _rig(model) {
    if (const Node* foot = FindBone(model, HumanBone::LeftFoot)) {
        const float length = Distance(FindBone(model, HumanBone::LeftUpperLeg)->Position(), foot->Position());
        // A leg of zero length keeps the default.
        if (length > 0) _motion.legLength = length;
    }
}

void ProceduralHumanoid::Tick() {
    _motion.Advance(*this, Clock::Delta());
}

void ProceduralHumanoid::Pose() {
    PoseHumanoid(_rig, *this, _motion);
}

}  // namespace mt
