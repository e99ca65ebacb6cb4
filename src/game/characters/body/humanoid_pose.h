#pragma once

namespace mt {

class HumanoidRig;
struct HumanoidInputs;
struct HumanoidMotion;

/// Gives the rig this moment's pose.
void PoseHumanoid(HumanoidRig& rig, const HumanoidInputs& inputs, const HumanoidMotion& motion);

}  // namespace mt
