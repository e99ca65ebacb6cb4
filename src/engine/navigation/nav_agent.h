#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

class PathFollower;
struct CrowdMember;

/// Walks its node over a navigation mesh, with the feet at the node's origin.
///
/// It takes to a mesh that is near when it is switched on, when its node is put somewhere else, and when one appears.
/// Without one (see `IsOnMesh`) it does nothing, and every order is refused. On one it owns the node's position, turns
/// it the way it walks, and keeps clear of other agents. A path is found within the call that asks for it.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float radius = 0.5f;
    float height = 2;
    float speed = 3.5f;
    float acceleration = 8;
    float turnSpeed = 120;  ///< Degrees a second.
    /// It brakes so as to stand this far from the end of its path.
    float stoppingDistance = 0;
    /// Of two agents, the one with the greater number gives way.
    int avoidancePriority = 50;
    /// A stopped agent brakes and waits, and keeps its path.
    bool stopped = false;

    /// False while it is switched off, too.
    bool IsOnMesh();
    Vec3 Velocity() const { return _velocity; }

    /// Heads for the point, or as near to it as it can get. False when there is no mesh here or near the point.
    bool SetDestination(Vec3 destination);
    /// As it was given; without one, the agent's own position.
    Vec3 Destination() const { return _destination.value_or(Position()); }
    void ClearPath();
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Puts the node there, without a path. False when there is no mesh near.
    bool Warp(Vec3 position);
    /// Slides by an offset, as far as the mesh allows.
    void Move(Vec3 offset);

private:
    friend class Navigation;

    static inline Registry<NavAgent> All;

    void OnEnable() override;
    void OnDisable() override;

    void Attach();
    void Detach();
    void Step(float seconds, const CrowdMember& self, std::span<const CrowdMember> crowd);
    Vec3 WantedVelocity(float seconds) const;
    void Place();

    std::unique_ptr<PathFollower> _follower;  ///< Empty off the mesh.
    std::optional<Vec3> _destination;
    Vec3 _velocity{};
    Vec3 _placed{};           ///< Where it last saw or left its node.
    double _nextAttempt = 0;  ///< When to look for a mesh again.
    Vec3 _lastProbe{};        ///< Where it last felt for the true ground.
    float _groundOffset = 0;  ///< How far that is above the mesh, which is only roughly in the right place.
};

}  // namespace mt
