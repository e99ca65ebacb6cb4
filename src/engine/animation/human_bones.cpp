/*
 * Finds a model's human bones by holding the ends of its nodes' names against a table indexed by
 * `HumanBone`, so the table must keep that enum's order.
 */
#include "engine/animation/human_bones.h"

#include <array>

#include "engine/scene/node.h"

namespace mt {
namespace {

/// The trunk's bones go by any prefix, as in "J_Bip_C_Hips".
constexpr std::array<std::string_view, HumanBoneCount> NameEndings{
    "Hips",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "J_Bip_L_UpperArm",
    "J_Bip_L_LowerArm",
    "J_Bip_L_Hand",
    "J_Bip_L_UpperLeg",
    "J_Bip_L_LowerLeg",
    "J_Bip_L_Foot",
    "J_Bip_R_UpperArm",
    "J_Bip_R_LowerArm",
    "J_Bip_R_Hand",
    "J_Bip_R_UpperLeg",
    "J_Bip_R_LowerLeg",
    "J_Bip_R_Foot",
};

}  // namespace

Node* FindBone(Node& model, HumanBone bone) {
    // A bone without an entry in the table would have an empty ending, which fits every name, and
    // the search would return the model itself.
    if (model.Name().ends_with(NameEndings[static_cast<size_t>(bone)])) return &model;
    for (int i = 0; i < model.ChildCount(); ++i) {
        if (Node* found = FindBone(model.Child(i), bone)) return found;
    }
    return nullptr;
}

// Stops at the first bone that is missing; a humanoid costs three searches.
bool IsHumanoid(Node& model) {
    return FindBone(model, HumanBone::Hips) && FindBone(model, HumanBone::LeftUpperLeg) &&
           FindBone(model, HumanBone::LeftUpperArm);
}

}  // namespace mt
