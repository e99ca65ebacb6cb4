/*
 * Places the joints of the rest pose and works out how strongly the bones pull a point of the
 * body. The constructor sets the middle and right bones first and derives the left from them. The
 * weight methods begin at the trunk end and blend the next bone over the result; as each blend
 * mixes two sets that sum to 1, the sum stays 1. Arm weights are for the right side, and a
 * mirrored patch swaps them through Opposite.
 */
#include "people/skeleton.h"

#include "people/paint.h"

namespace mt::assets::people {
namespace {

/// Arms rest as far from the body as the game carries them, where the skin then deforms least.
constexpr float ArmSpreadRadians = 0.17f;
constexpr float HipJointHeight = 0.93f;
constexpr float KneeHeight = 0.505f;
constexpr float AnkleHeight = 0.08f;
/// A dying body tips round this point and sinks by a fixed share of its legs; from here it comes to lie on the ground.
constexpr Vec3 PelvisPivot{0, 0.8f, 0.02f};

}  // namespace

int Opposite(int bone) {
    if (bone < UpperArm) return bone;
    // Middle bones are their own opposites. Hand is 7 and a side has 7 bones, so the left hand is
    // 14, and 14 leads back to 7.
    return bone <= Toe ? bone + BonesPerSide : bone - BonesPerSide;
}

Weights Only(int bone) {
    Weights weights{};
    weights[bone] = 1;
    return weights;
}

Weights Blend(const Weights& from, const Weights& to, float share) {
    Weights weights;
    for (int bone = 0; bone < BoneCount; ++bone) weights[bone] = glm::mix(from[bone], to[bone], share);
    return weights;
}

Skeleton::Skeleton(const Physique& physique) {
    joints[Hips] = {"J_Bip_C_Hips", -1, PelvisPivot};
    joints[Spine] = {"J_Bip_C_Spine", Hips, {0, 1.05f, -0.01f}};
    joints[Chest] = {"J_Bip_C_Chest", Spine, {0, 1.25f, -0.01f}};
    joints[Neck] = {"J_Bip_C_Neck", Chest, {0, 1.51f, -0.02f}};
    joints[Head] = {"J_Bip_C_Head", Neck, {0, 1.6f, 0}};
    joints[UpperArm] = {"J_Bip_R_UpperArm", Chest, {0.188f * physique.shoulders, 1.43f, -0.015f}};
    // FromArm reads the upper arm's joint, so that one has to be set before these two.
    joints[LowerArm] = {"J_Bip_R_LowerArm", UpperArm, FromArm({0, -ElbowDrop, 0})};
    joints[Hand] = {"J_Bip_R_Hand", LowerArm, FromArm({0, -WristDrop, 0})};
    const float legX = 0.086f * physique.hips;
    joints[UpperLeg] = {"J_Bip_R_UpperLeg", Hips, {legX, HipJointHeight, 0}};
    joints[LowerLeg] = {"J_Bip_R_LowerLeg", UpperLeg, {legX, KneeHeight, 0}};
    joints[Foot] = {"J_Bip_R_Foot", LowerLeg, {legX, AnkleHeight, 0}};
    joints[Toe] = {"J_Bip_R_ToeBase", Foot, joints[Foot].position + 0.14f * Vec3(0, -0.35f, 1)};

    for (int bone = UpperArm; bone <= Toe; ++bone) {
        Joint& left = joints[Opposite(bone)] = joints[bone];
        left.name.replace(left.name.find("_R_"), 3, "_L_");
        // Chest and Hips stay as they are, while a right parent becomes the left one.
        left.parent = Opposite(left.parent);
        left.position.x = -left.position.x;
    }
}

Vec3 Skeleton::FromArm(Vec3 point) const {
    const float c = std::cos(ArmSpreadRadians);
    const float s = std::sin(ArmSpreadRadians);
    // Turns the arm outward about z. The elbow, 0.29 down the arm, lands about 0.049 outward and
    // 0.286 below the shoulder.
    return joints[UpperArm].position + Vec3(c * point.x - s * point.y, s * point.x + c * point.y, point.z);
}

Weights Skeleton::TrunkWeights(Vec3 point) const {
    // On the midline both thighs pull equally, so the skin does not tear between the legs.
    const Weights thighs = Blend(Only(Opposite(UpperLeg)), Only(UpperLeg), Ramp(-0.05f, 0.05f, point.x));
    // The lap folds right at the hip joint; the seat stays with the pelvis further down.
    const float fold = HipJointHeight - 0.06f * Ramp(0.05f, -0.08f, point.z);
    // At z = 0.05 the change from thigh to pelvis runs from 0.82 to 1.01 in height; at z = -0.08
    // it runs from 0.76 to 0.95.
    Weights weights = Blend(thighs, Only(Hips), Ramp(fold - 0.11f, fold + 0.08f, point.y));
    weights = Blend(weights, Only(Spine), Ramp(0.99f, 1.13f, point.y));
    return Blend(weights, Only(Chest), Ramp(1.15f, 1.33f, point.y));
}

Weights Skeleton::NeckWeights(Vec3 point) const {
    const Weights low = Blend(Only(Chest), Only(Neck), Ramp(1.49f, 1.55f, point.y));
    // This starts before the blend above ends, so between 1.53 and 1.55 chest, neck and head all
    // pull.
    return Blend(low, Only(Head), Ramp(1.53f, 1.6f, point.y));
}

Weights Skeleton::ArmWeights(Vec3 point) const {
    const Vec3 shoulder = joints[UpperArm].position;
    // Distance down the slanted arm: the second vector is the arm's direction, of length 1.
    const float drop = glm::dot(point - shoulder, FromArm({0, -1, 0}) - shoulder);
    const float outward = point.x - shoulder.x;
    // A point 5 cm further out counts as 4 cm further down, so the outer shoulder follows the arm
    // sooner than the armpit.
    Weights weights = Blend(Only(Chest), Only(UpperArm), Ramp(-0.1f, 0.03f, drop + outward * 0.8f));
    weights = Blend(weights, Only(LowerArm), Ramp(ElbowDrop - 0.05f, ElbowDrop + 0.05f, drop));
    return Blend(weights, Only(Hand), Ramp(WristDrop - 0.02f, WristDrop + 0.02f, drop));
}

Weights Skeleton::LegWeights(Vec3 point) const {
    // From 0.87 up a leg has exactly the trunk's weights, so the two surfaces move together where
    // they overlap.
    Weights weights = Blend(TrunkWeights(point), Only(UpperLeg), Ramp(0.87f, 0.76f, point.y));
    weights = Blend(weights, Only(LowerLeg), Ramp(KneeHeight + 0.06f, KneeHeight - 0.06f, point.y));
    return Blend(weights, Only(Foot), Ramp(0.17f, 0.08f, point.y));
}

}  // namespace mt::assets::people
