// The choreography. Angles are degrees; a limb's angle is its swing forward from hanging straight down.

#include "game/characters/body/humanoid_pose.h"

#include "game/characters/body/humanoid_motion.h"
#include "game/characters/body/humanoid_rig.h"

namespace mt {
namespace {

using enum HumanBone;

constexpr float BreathRate = 1.7f;  // Radians a second.
constexpr float DanceRate = 6.6f;
constexpr float LandingDip = 0.12f;
constexpr float FallenDegrees = 80;

// One half of the body. The sign mirrors whatever differs between left and right, so both halves
// share the same code.
struct Side {
    float sign;  ///< Of its x.
    HumanBone upperArm, lowerArm, upperLeg, lowerLeg, foot;

    bool IsRight() const { return sign > 0; }
};

constexpr Side Sides[] = {
    {-1, LeftUpperArm, LeftLowerArm, LeftUpperLeg, LeftLowerLeg, LeftFoot},
    {1, RightUpperArm, RightLowerArm, RightUpperLeg, RightLowerLeg, RightFoot},
};

struct ArmAngles {
    float swing;
    float elbow;
    float spread;  ///< Outward, as a share of the arm's length.

    // A share of 0 changes nothing and 1 replaces the angles outright, so blends with a gesture
    // that isn't running need no check.
    void BlendTo(ArmAngles other, float share) {
        *this = {Lerp(swing, other.swing, share), Lerp(elbow, other.elbow, share), Lerp(spread, other.spread, share)};
    }
};

// A swing of 0 points straight down and 90 straight ahead. The sideways part is added before
// normalizing, so it is a proportion and not an angle.
Vec3 Hanging(float swing, float sideways) {
    return Normalized(Vec3{sideways, -std::cos(Radians(swing)), std::sin(Radians(swing))});
}

// Positive bends forward, negative backward.
Quat Bow(float degrees) {
    return AngleAxis(degrees, Axis::Right);
}

// Works out the values that several body parts share once, at construction, and then poses one
// part per call. It keeps references to the rig, inputs and motion, so it must not outlive them.
// The calls build on each other: limbs are aimed in the character's space, and later turns of the
// trunk carry them along.
class Poser {
public:
    Poser(HumanoidRig& rig, const HumanoidInputs& inputs, const HumanoidMotion& motion)
        : _rig(rig), _inputs(inputs), _motion(motion) {}

    void PoseHips() {
        // The cosine is largest when the legs pass each other and zero when they are furthest
        // apart, so the hips rise twice in a turn of the phase, once for each step.
        const float bob = 0.035f * (1 + _running) * _walking * std::abs(_lift);
        const float breath = 0.006f * (1 - _walking) * Wave(BreathRate);
        _rig.MoveHips(Axis::Up * (bob + breath - 0.38f * _motion.legLength * _motion.crouching - _dip));
        if (_inputs.dance > 0) {
            // The sway runs at half the dance's rate while `Bounce` folds its wave upward, which
            // makes four bounces to one sway from side to side and back.
            const float sway = Wave(DanceRate / 2) * _inputs.dance;
            _rig.MoveHips({0.06f * sway, (0.045f * Bounce() - 0.05f) * _inputs.dance, 0});
            _rig.Turn(Hips, YawRotation(16 * sway) * AngleAxis(6 * sway, Axis::Forward));
        }
        _rig.Turn(Hips, YawRotation(6 * _walking * _stride));
    }

    void PoseBack() {
        // The spine turns against the hips: with the hips 6 degrees one way, -9 here leaves the
        // shoulders 3 degrees the other way.
        _rig.Turn(Spine, Bow(0.6f * _lean) * YawRotation(-9 * _walking * _stride));
        _rig.Turn(Chest, Bow(0.4f * _lean + 1.2f * Wave(BreathRate)));
    }

    void PoseLeg(const Side& side) {
        // The knee lifts the foot that swings forward, so that the one on the ground is the one that pushes back.
        const float swinging = _walking * std::max(-side.sign * _lift, 0.0f);
        const float tuck = _motion.airborne * (_inputs.vSpeed > 0 ? 1 : 0.6f);
        // The landing dip and the crouch bend the legs as `PoseHips` lowers the hips, so these
        // factors and the ones there have to be changed together. In the air the left leg is drawn
        // up further than the right.
        float thigh = 160 * _dip - side.sign * Swing() + 70 * _motion.crouching + (side.IsRight() ? 15 : 50) * tuck;
        float knee = 300 * _dip + 110 * _motion.crouching + (side.IsRight() ? 45 : 80) * _motion.airborne +
                     (25 + 45 * _running) * swinging;
        if (_inputs.dance > 0) {
            thigh += (14 + 6 * Bounce()) * _inputs.dance;
            knee += (26 + 10 * Bounce()) * _inputs.dance;
        }
        _rig.Aim(side.upperLeg, Hanging(thigh, 0.04f * side.sign));
        // The knee bends the shin back from the thigh: in a full crouch the thigh is at 70 and the
        // knee at 110, so the shin points to -40. The thigh is aimed first because turning it
        // would carry an already aimed shin away.
        _rig.Aim(side.lowerLeg, Hanging(thigh - knee, 0));
        // The toe is aimed in the character's space, so the foot stays nearly level whatever the
        // leg does.
        _rig.Aim(side.foot, Normalized(Vec3{0, -0.35f - 0.3f * swinging, 1}));
    }

    void PoseArm(const Side& side) {
        const ArmAngles arm = AnglesOfArm(side);
        _rig.Aim(side.upperArm, Hanging(arm.swing, side.sign * arm.spread));
        // An elbow bends the other way from a knee, so its angle is added to the swing.
        _rig.Aim(side.lowerArm, Hanging(arm.swing + arm.elbow, side.sign * arm.spread / 2));
    }

    /// After the arms, which these carry along.
    void PoseGestures() {
        if (_motion.attack.IsRunning()) _rig.Turn(Chest, YawRotation(-25 * _motion.attack.Strength()));
        if (_motion.use.IsRunning()) _rig.Turn(Spine, Bow(35 * _motion.use.Strength()));
        if (_motion.hit.IsRunning()) {
            _rig.Turn(Spine, Bow(-18 * _motion.hit.Strength()));
            _rig.Turn(Head, Bow(-15 * _motion.hit.Strength()));
        }
    }

    void PoseHead() {
        if (_inputs.dance > 0) _rig.Turn(Head, Bow(9 * _inputs.dance * Wave(DanceRate)));
        float turn = 8 * (1 - _inputs.film) * (1 - _walking) * Wave(0.35f);
        // The spine and chest together bow by the whole lean, and the head takes back 0.3 of it to
        // keep looking ahead: a crouch of 22 degrees leaves the head bowed by about 15.
        float nod = -0.3f * _lean;
        if (_motion.talking > 0) {
            turn += 4 * _motion.talking * Wave(2.1f);
            nod += 3 * _motion.talking * Wave(2.6f);
        }
        _rig.Turn(Head, YawRotation(turn) * Bow(nod));
    }

    void PoseFall() {
        if (_motion.fallen <= 0) return;
        // This has to come last. `Aim` sets directions in the character's space, so limbs aimed
        // after this turn would point as if the body still stood.
        _rig.Turn(Hips, Bow(-FallenDegrees * _motion.fallen));
        _rig.MoveHips(Axis::Down * (0.75f * _motion.legLength * _motion.fallen));
    }

private:
    /// Each later pose overrides those before it, as far as it has set in.
    ArmAngles AnglesOfArm(const Side& side) const {
        // The sign is opposite to the one in `PoseLeg`, so each arm swings against the leg on its
        // own side.
        ArmAngles arm{.swing = 0.8f * side.sign * Swing(),
                      .elbow = 12 + 35 * _walking * _running + 15 * _motion.crouching,
                      .spread = 0.18f + 0.1f * _motion.airborne};
        if (side.IsRight()) {
            if (_motion.attack.IsRunning()) arm.spread = 0.05f;
            arm.BlendTo({85, 5, arm.spread}, _motion.attack.Strength());
            if (_motion.talking > 0) arm.BlendTo({35 + 12 * Wave(3), 70, arm.spread}, _motion.talking);
        }
        arm.BlendTo({55, 20, arm.spread}, _motion.use.Strength());
        arm.BlendTo({-20, arm.elbow, arm.spread}, 0.6f * _motion.airborne);
        if (side.IsRight()) arm.BlendTo({78, 38, 0.08f}, _inputs.film);
        if (_inputs.dance > 0) {
            const float lag = side.IsRight() ? 1 : 0;
            // Half a turn of offset makes the arms go up and down in opposition, while the elbows,
            // at twice the rate, are only one radian apart.
            arm.BlendTo({100 + 65 * Wave(DanceRate, Pi * lag), 45 + 35 * Wave(2 * DanceRate, lag), 0.5f},
                        _inputs.dance);
        }
        return arm;
    }

    float Wave(float rate, float offset = 0) const {
        // The sine is taken in double, as is the time, so that the waves stay smooth after hours
        // of play.
        return static_cast<float>(std::sin(_motion.time * rate + offset));
    }
    float Bounce() const { return std::abs(Wave(DanceRate)); }
    /// Of the left thigh.
    float Swing() const { return _walking * (28 + 20 * _running) * _stride; }

    HumanoidRig& _rig;
    const HumanoidInputs& _inputs;
    const HumanoidMotion& _motion;
    // Full from 1.2 metres a second on, and fading to nothing in the air, which stills the gait
    // during a jump.
    const float _walking = InverseLerp(0, 1.2f, _inputs.speed) * (1 - _motion.airborne);
    // Halfway at 4.5 metres a second. It doesn't fade in the air itself, but wherever it is used
    // it is multiplied by `_walking`.
    const float _running = InverseLerp(2.5f, 6.5f, _inputs.speed);
    const float _stride = std::sin(_motion.phase);
    const float _lift = std::cos(_motion.phase);
    const float _dip = LandingDip * _motion.landing.Strength();
    // Members are initialized in the order of their declaration, so this must stay below
    // `_walking` and `_running`.
    const float _lean = 4 * _walking + 10 * _walking * _running + 22 * _motion.crouching;
};

}  // namespace

void PoseHumanoid(HumanoidRig& rig, const HumanoidInputs& inputs, const HumanoidMotion& motion) {
    rig.Begin();
    Poser poser(rig, inputs, motion);
    poser.PoseHips();
    poser.PoseBack();
    for (const Side& side : Sides) {
        poser.PoseLeg(side);
        poser.PoseArm(side);
    }
    poser.PoseGestures();
    poser.PoseHead();
    poser.PoseFall();
    rig.Finish();
}

}  // namespace mt
