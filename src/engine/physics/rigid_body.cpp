/*
 * Moves a vehicle through the world one fixed step at a time, and shows it smoothly in between. A
 * dynamic step applies forces and turning, gathers the surroundings once, pushes the hull out of
 * overlaps, sweeps it along its velocity and then sets it down on the ground. Contacts pass
 * through `Deflect`, which changes the velocities and notes new touches; these wait in a list
 * until `ReportCollisions` raises them. The node's pose version tells the body's own writes from a
 * teleport by someone else.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/slide.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr DVec3 Up{0, 1, 0};
/// The hull's edges are rounded by this much, and it keeps this gap to what it meets.
constexpr double HullRadius = 0.02;
constexpr double HullGap = 0.005;
/// The steepest thing that wheels stand on.
constexpr double GroundNormalY = 0.7;
// The wheels still find ground that lies this far below them.
constexpr double GroundReach = 0.02;
constexpr double ClimbSpeed = 4;
// A deep overlap is undone over several steps, not in one leap.
constexpr double PushPerStep = 0.25;
/// A glancing hit turns the body by this share of the angle through which it turned the velocity.
constexpr float GlancingTurn = 0.6f;
constexpr float SpinDamping = 8;
/// Slower than this, even what gives way stops the body; faster, it costs a share of the speed.
constexpr float GiveWaySpeed = 4;
constexpr float GiveWayLoss = 0.15f;
/// Scraping along a wall is one touch, not many.
constexpr float TouchMemorySeconds = 0.25f;

/// The part of the box above the wheels, around the body's origin.
std::array<DVec3, 8> HullCorners(const BoxCollider& box, Quat rotation) {
    const Vec3 scale = box.Owner().Scale();
    const Bounds solid = Bounds::Around(box.Center() * scale, box.Size() * scale);
    // Shrunk by the radius that `Convex` adds again. For a box from 0 to 1.5 m high, the corners
    // lie at 0.30 and 1.48, and the rounded hull fills 0.28 to 1.5.
    const Bounds hull = Bounds{WithY(solid.min, RigidBody::WheelClearance), solid.max}.Grown(-HullRadius);
    std::array<DVec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks the low or high side of one axis: corner 5 is high in x,
        // low in y and high in z.
        const glm::bvec3 high{corner & 1, corner & 2, corner & 4};
        corners[corner] = glm::normalize(glm::dquat(rotation)) * DVec3(glm::mix(hull.min, hull.max, high));
    }
    return corners;
}

const PhysicsMaterial& MaterialOf(const Collider& collider) {
    static const PhysicsMaterial ordinary;
    return collider.material ? *collider.material : ordinary;
}

RigidBody* DynamicBodyOf(const Collider& collider) {
    auto* body = collider.Owner().Get<RigidBody>();
    // A kinematic body counts as none, so that others meet it as something immovable and at rest.
    return body && !body->IsKinematic() ? body : nullptr;
}

bool IsFirm(const Contact& contact) {
    return !contact.collider->givesWay;
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (!kinematic) return;
    _velocity = {};
    _spin = 0;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // A velocity given to a kinematic body is dropped, so `SetKinematic(false)` must come first.
    if (!_kinematic) _velocity = velocity;
}

Vec3 RigidBody::SteppedPosition() const {
    return WasTeleported() ? Position() : Vec3(_pose.position);
}

Quat RigidBody::SteppedRotation() const {
    return WasTeleported() ? Owner().Rotation() : _pose.rotation;
}

void RigidBody::OnEnable() {
    All.Add(*this);
    // One off from the node's version, so that the body looks teleported and takes its first pose
    // from the node.
    _shownVersion = Owner().PoseVersion() - 1;
}

bool RigidBody::WasTeleported() const {
    return Owner().PoseVersion() != _shownVersion;
}

void RigidBody::FollowTeleport() {
    if (!WasTeleported()) return;
    // Both poses are set, or the body would be shown gliding across from its old place.
    _previous = _pose = {Position(), Owner().Rotation()};
    _shownVersion = Owner().PoseVersion();
    _groundNormal.reset();
}

void RigidBody::Show(const Pose& pose) {
    Owner().SetPose(pose.position, pose.rotation);
    // Read after the write, which would otherwise pass for a teleport.
    _shownVersion = Owner().PoseVersion();
}

void RigidBody::Step(float seconds) {
    // A body that has just stopped gets one more step. It makes both poses equal and shows the
    // last one exactly, since `Interpolate` then leaves the body alone.
    const bool wasMoving = std::exchange(_moving, !_kinematic || _glideGoal);
    if (wasMoving || _moving) {
        FollowTeleport();
        _previous = _pose;
        if (_kinematic) {
            _pose = _glideGoal.value_or(_pose);
        } else if (const auto* box = Owner().Get<BoxCollider>()) {
            Simulate(*box, seconds);
        }
        Show(_pose);
    }
    // Cleared whether or not the body moved, so that a request never lasts beyond one step.
    _glideGoal.reset();
    _acceleration = {};
    _turn = 0;
}

void RigidBody::Interpolate(float fraction) {
    if (!_moving) return;
    FollowTeleport();
    Show({glm::mix(_previous.position, _pose.position, fraction), Slerp(_previous.rotation, _pose.rotation, fraction)});
}

void RigidBody::ReportCollisions() {
    // The list is taken out first, so that touches noted by a handler wait for the next report and
    // do not disturb this loop.
    for (const Collision& collision : std::exchange(_unreported, {})) collided.Raise(collision);
}

void RigidBody::Simulate(const BoxCollider& box, float seconds) {
    // Every touch ages here, and `NoteTouch` sets it back to zero. With steps of 0.1 s, one that
    // is not renewed is forgotten on the third.
    std::erase_if(_touching, [&](Touching& touch) { return (touch.secondsApart += seconds) > TouchMemorySeconds; });
    _velocity += (_acceleration + Axis::Down * Physics::Gravity) * seconds;
    _pose.rotation = glm::normalize(YawRotation(_turn + _spin * seconds) * _pose.rotation);
    // With steps of 0.02 s this keeps 84% of the spin. The clamp stops a long step from reversing
    // it.
    _spin *= Clamp01(1 - SpinDamping * seconds);

    const auto corners = HullCorners(box, _pose.rotation);
    const Convex hull{corners, HullRadius};
    // One gathering must serve all three calls below, so it covers the travel, the drop to the
    // ground and the push. At 20 m/s and 0.02 s that is 0.4 + 0.28 + 0.25 = 0.93 m.
    const double reach = Length(_velocity) * seconds + WheelClearance + PushPerStep;
    _surroundings.Gather(hull.Moved(_pose.position).Extent().Grown(reach),
                         [this](const Collider& other) { return !other.Owner().IsWithin(Owner()); });
    PushOutOfOverlaps(hull);
    Travel(hull, box, seconds);
    Settle(hull, box, seconds);
}

/// Turning is not swept, so a corner may have swung into a wall.
void RigidBody::PushOutOfOverlaps(const Convex& hull) {
    if (const auto overlap = _surroundings.Deepest(hull.Moved(_pose.position), 0, IsFirm)) {
        // The distance is negative here: an overlap of 0.1 m moves the body 0.105 m, which leaves
        // the usual gap.
        _pose.position += overlap->normal * std::min(HullGap - overlap->distance, PushPerStep);
    }
}

void RigidBody::Travel(const Convex& hull, const Collider& own, float seconds) {
    const Vec3 before = Flat(_velocity);
    const auto stops = [&](const Contact& contact) {
        // Judged by the speed before the step, so that losses on the way do not change what gives
        // way.
        if (IsFirm(contact) || Length(before) < GiveWaySpeed) return true;
        // The loss is charged only for a new touch: 20 m/s becomes 17 once, however many steps the
        // body spends inside.
        if (NoteTouch(contact)) _velocity *= 1 - GiveWayLoss;
        return false;
    };
    Slide slide(_velocity * seconds);
    while (const auto hit = slide.Advance(_surroundings, hull.Moved(_pose.position), HullGap, _pose.position, stops)) {
        // `Deflect` corrects the velocity that later steps start from, while `slide` is told
        // separately about the motion left in this one.
        Deflect(*hit, own);
        slide.Along(hit->normal);
    }
    const Vec3 after = Flat(_velocity);
    // A body thrown back by a head-on hit gets no spin.
    if (after != before && Dot(before, after) > 0 && Length(after) > GiveWaySpeed) {
        // Spin that decays at `SpinDamping` turns the body by spin / `SpinDamping` in all, hence
        // the last factor. A deflection of 10 degrees that slows 20 m/s to 18 gives 10 * 0.9 * 0.6
        // = 5.4 degrees, starting at 43.2 a second.
        _spin += SignedAngle(before, after, Axis::Up) * Length(after) / Length(before) * GlancingTurn * SpinDamping;
    }
}

void RigidBody::Settle(const Convex& hull, const Collider& own, float seconds) {
    const auto carries = [](const Contact& contact) { return contact.normal.y >= GroundNormalY && IsFirm(contact); };
    auto ground = _surroundings.Sweep(hull.Moved(_pose.position), -Up * (WheelClearance + GroundReach), 0, carries);
    // The normal is stored as found, before it may be replaced below. That is how a real ramp
    // proves itself one step later.
    const auto lastNormal = std::exchange(_groundNormal, ground ? std::optional(ground->normal) : std::nullopt);
    if (!ground) return;

    // An edge looks like a ramp for an instant. Only a rise that lasts two steps may send the body upward.
    const auto rise = [this](DVec3 normal) { return -glm::dot(normal, DVec3(Flat(_velocity))) / normal.y; };
    const DVec3 proven = lastNormal.value_or(Up);
    // At 10 m/s, a normal of (-0.6, 0.8, 0) asks for a rise of 7.5 m/s. After level ground the
    // proven rise is 0, so this step still uses `Up`.
    if (rise(ground->normal) > std::max(0.0, rise(proven))) ground->normal = rise(proven) > 0 ? proven : Up;

    // The hull hangs `WheelClearance` above the wheels, so ground nearer than that is above them.
    // On a kerb of 0.1 m the distance is 0.18 and `sunk` is 0.1.
    const double sunk = WheelClearance - ground->distance;
    // Lifting is limited to 0.08 m in a step of 0.02 s. A negative `sunk` lowers the body onto the
    // ground, but only while it moves towards it.
    if (sunk > 0 || glm::dot(DVec3(_velocity), ground->normal) < 0)
        _pose.position.y += std::min(sunk, ClimbSpeed * seconds);
    Deflect(*ground, own);
}

void RigidBody::Deflect(const Contact& contact, const Collider& own) {
    // Comes first, because the report needs the velocity from before the hit.
    NoteTouch(contact);
    RigidBody* other = DynamicBodyOf(*contact.collider);
    const Vec3 normal = contact.normal;
    const Vec3 relative = _velocity - (other ? other->_velocity : Vec3{});
    const float approach = -Dot(relative, normal);
    // Bodies already parting are noted as touching, but get no further push.
    if (approach <= 0) return;

    const PhysicsMaterial& mine = MaterialOf(own);
    const PhysicsMaterial& theirs = MaterialOf(*contact.collider);
    // Ground never bounces the body, whatever the materials say.
    const float bounce = normal.y < GroundNormalY ? std::max(mine.bounciness, theirs.bounciness) : 0;
    const Vec3 drag =
        ClampLength(ProjectOnPlane(relative, normal), approach * std::min(mine.friction, theirs.friction));
    const Vec3 change = normal * (approach * (1 + bounce)) - drag;
    // The heavier side changes less. If 1000 kg meets 3000 kg, it takes 0.75 of the change and the
    // other 0.25, which keeps the total momentum.
    const float share = other ? other->mass / (mass + other->mass) : 1;
    _velocity += change * share;
    if (other) other->_velocity -= change * (1 - share);
}

bool RigidBody::NoteTouch(const Contact& contact) {
    for (Touching& touch : _touching) {
        if (touch.other != contact.collider) continue;
        // A lasting contact is renewed here, and so is reported only once.
        touch.secondsApart = 0;
        return false;
    }
    _touching.push_back({contact.collider});
    const RigidBody* other = DynamicBodyOf(*contact.collider);
    _unreported.push_back(
        {contact.collider, contact.point, contact.normal, _velocity - (other ? other->_velocity : Vec3{})});
    return true;
}

}  // namespace mt
