/*
 * Moves a node over a navigation mesh by means of a PathFollower, which exists only while the
 * agent is on a mesh. IsOnMesh is the gate for orders: it refreshes, drops or creates the
 * follower. Step steers and brakes, moves the follower, and Place then carries the result to the
 * node. Step and Place use the follower unchecked, so the agent must be on a mesh by then.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr double RetrySeconds = 0.5;
constexpr float ArrivalDistance = 0.03f;
constexpr float SlowestTurningSpeed = 0.1f;
/// The share of an overlap with another agent that is undone in a second.
constexpr float PushRate = 6;
constexpr float ProbeEveryMetres = 0.25f;
/// How far the true ground may be above or below the mesh.
constexpr float ProbeReach = 0.5f;
constexpr float FloorNormalY = 0.6f;

float GroundOffsetAt(Vec3 onMesh) {
    const auto isFloor = [](const Hit& hit) { return hit.normal.y > FloorNormalY && !hit.collider->givesWay; };
    // Starts half a metre above the mesh and reaches half a metre below it. Slopes steeper than
    // about 53 degrees are no floor.
    const auto ground = Physics::RayCast(Above(onMesh, ProbeReach), Axis::Down, 2 * ProbeReach, isFloor);
    return ground ? ground->point.y - onMesh.y : 0;
}

}  // namespace

NavAgent::NavAgent() = default;
// Defined here because the header only declares PathFollower, and unique_ptr needs the whole type
// to delete it.
NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() {
    if (!IsActive()) return false;
    if (_follower && !_follower->Refresh()) Detach();
    const bool moved = Position() != _placed;
    // A node that was moved by others attaches anew at once; without a mesh, the search runs only
    // every half second.
    if (_follower ? moved : Clock::PreciseTime() >= _nextAttempt) Attach();
    return _follower != nullptr;
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsOnMesh() || !_follower->SetGoal(destination)) return false;
    _destination = destination;
    return true;
}

void NavAgent::ClearPath() {
    if (IsOnMesh()) _follower->ClearGoal();
    _destination.reset();
}

bool NavAgent::HasPath() const {
    return _follower && _follower->HasGoal();
}

float NavAgent::RemainingDistance() const {
    return _follower ? _follower->RemainingDistance() : 0;
}

bool NavAgent::Warp(Vec3 position) {
    Owner().SetPosition(position);
    Detach();
    // Lets IsOnMesh search at once instead of waiting for the next retry.
    _nextAttempt = 0;
    return IsOnMesh();
}

void NavAgent::Move(Vec3 offset) {
    if (!IsOnMesh()) return;
    _follower->MoveBy(offset);
    Place();
}

void NavAgent::OnEnable() {
    All.Add(*this);
    _nextAttempt = 0;
}

void NavAgent::OnDisable() {
    All.Remove(*this);
    Detach();
}

/// Keeps the destination, if it had one.
void NavAgent::Attach() {
    _nextAttempt = Clock::PreciseTime() + RetrySeconds;
    const auto place = NavMesh::Locate(Position(), NavSurface::StartReach);
    if (!place) return Detach();
    _follower = std::make_unique<PathFollower>(place->surface, place->spot);
    if (_destination && !_follower->SetGoal(*_destination)) _destination.reset();
    // Infinitely far from everywhere, so Place is sure to probe the ground.
    _lastProbe = Vec3{Infinity};
    Place();
}

void NavAgent::Detach() {
    _follower.reset();
    _destination.reset();
    _velocity = {};
}

void NavAgent::Step(float seconds, const CrowdMember& self, std::span<const CrowdMember> crowd) {
    const Avoidance avoidance = Avoid(self, WantedVelocity(seconds), RemainingDistance(), crowd);
    _velocity = MoveTowards(_velocity, avoidance.velocity, acceleration * seconds);
    // A step of 0.02 seconds undoes 0.12 of the push. The clamp keeps a long step from
    // overshooting.
    const Vec3 offset = _velocity * seconds + avoidance.push * Clamp01(PushRate * seconds);
    if (offset != Vec3{}) _follower->MoveBy(offset);
    if (HasPath() && RemainingDistance() < ArrivalDistance) _follower->ClearGoal();
    Place();
    if (Length(_velocity) > SlowestTurningSpeed) {
        Owner().SetRotation(RotateTowards(Owner().Rotation(), YawRotation(YawOf(_velocity)), turnSpeed * seconds));
    }
}

Vec3 NavAgent::WantedVelocity(float seconds) const {
    const float toGo = RemainingDistance() - stoppingDistance;
    if (stopped || toGo <= 0) return {};
    // The greatest speed from which it can still stop in time, in steps of this length.
    const float lag = acceleration * seconds;
    // Solves v * seconds + v * v / (2 * acceleration) = toGo, one step at full speed and then the
    // braking. With acceleration 8, steps of 0.02 and 0.25 to go, that is about 1.85.
    const float brakingSpeed = std::sqrt(2 * acceleration * toGo + Square(lag)) - lag;
    return toGo < ArrivalDistance / 2 ? Vec3{} : _follower->Heading() * std::min(speed, brakingSpeed);
}

void NavAgent::Place() {
    const Vec3 onMesh = _follower->Position();
    if (Distance(onMesh, _lastProbe) > ProbeEveryMetres) {
        _lastProbe = onMesh;
        _groundOffset = GroundOffsetAt(onMesh);
    }
    if (const Vec3 feet = Above(onMesh, _groundOffset); feet != Position()) Owner().SetPosition(feet);
    // Read back from the node, because IsOnMesh compares exactly and takes any difference for a
    // move.
    _placed = Position();
}

}  // namespace mt
