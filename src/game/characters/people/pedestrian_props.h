#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class Node;
class Pedestrian;

/// What a pedestrian carries. Things in the hands are placed after each frame's pose; an operation on something that
/// this pedestrian does not own does nothing.
class PedestrianProps {
public:
    /// Whatever suits the pedestrian, whose model is loaded.
    void Build(const Pedestrian& pedestrian);

    /// With the screen toward the eyes: at the end of the selfie stick, or else in the hand.
    void HoldPhone();
    /// With the lens toward the target.
    void AimPhone(Vec3 target);
    void PocketPhone();
    void CarryBag(bool shown);

    bool HasTripod() const { return static_cast<bool>(_tripod); }
    /// With its screen and light toward the pedestrian.
    void SetUpTripod(Vec3 position);
    void PackTripod();
    /// The tripod stays where it is put, so it is no child of the pedestrian and does not go with him by itself.
    void DestroyTripod();

private:
    Vec3 Hand() const;
    Vec3 Eyes() const;
    void ShowPhone(Vec3 position, Quat rotation, bool onStick);

    Ref<Node> _body;
    Ref<Node> _hand, _lhand, _headBone;
    Ref<Node> _phone, _stick, _bag, _tripod;
};

}  // namespace mt
