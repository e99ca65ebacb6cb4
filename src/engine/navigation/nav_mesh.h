#pragma once

#include <memory>
#include <optional>
#include <set>

#include "engine/base/bounds.h"
#include "engine/base/registry.h"
#include "engine/navigation/nav_settings.h"
#include "engine/scene/component.h"

namespace mt {

class NavSurface;
class TileBaker;
struct NavPlace;

/// The walkable ground of a region of the world. It is there for as long as this component is: destroy it, or its
/// node, at any time, even during a bake. The node's pose plays no part.
///
/// It is baked from the colliders as they are at the call, leaving out triggers and whatever moves about: everything
/// on or beneath a node with a `NavAgent`, a `NavObstacle` or a `CharacterController`.
class NavMesh : public Component {
public:
    /// Uses all cores and returns when it is done. Either bake replaces what was baked before.
    void Bake(const Bounds& region, const NavSettings& settings = {});
    void BakeInBackground(const Bounds& region, const NavSettings& settings = {});

    /// The bake is over, whether or not it found any ground.
    bool IsReady() const { return _surface != nullptr; }

private:
    friend class NavAgent;
    friend class Navigation;
    friend class NavObstacle;

    struct Job;

    static inline Registry<NavMesh> All;

    /// The nearest walkable point of any mesh, if there is one within that distance.
    static std::optional<NavPlace> Locate(Vec3 position, float within);

    void OnEnable() override { All.Add(*this); }
    void OnDisable() override { All.Remove(*this); }
    void OnDestroy() override { AbandonJob(); }

    void Prepare(const Bounds& region, const NavSettings& settings);
    /// An obstacle came or went there.
    void Invalidate(const Bounds& bounds);
    void Step();
    std::shared_ptr<Job> TakeStaleTiles();
    void StartJob();
    void AbandonJob();
    void Accept(Job& job);

    std::shared_ptr<const TileBaker> _baker;
    std::shared_ptr<NavSurface> _surface;
    std::set<int> _staleTiles;
    std::shared_ptr<Job> _job;  ///< The bake that is running in the background.
};

}  // namespace mt
