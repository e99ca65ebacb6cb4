#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace mt {

class Node;

/// Behaviour or data on a node. Its life:
///
///  1. `Node::Add` constructs it (the constructor cannot reach the node yet), then calls `OnAdded` and `OnEnable`.
///  2. `Start` comes just before its first update, so that its creator can set its fields first.
///  3. `FixedUpdate`, `Update` and `LateUpdate` come while it is active: enabled, on a node that is active.
///  4. `Destroy` calls `OnDisable` at once and ends its routines and subscriptions. It stays readable until the
///     frame's end, when `OnDestroy` comes, with everything else that was destroyed still readable too.
class Component : public SceneObject {
public:
    virtual ~Component() = default;

    Node& Owner() const { return *_owner; }
    /// The owner's place in the world.
    Vec3 Position() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActive() const { return _active; }

    /// Removes this component alone; `Owner().Destroy()` takes the whole node.
    void Destroy();
    void DestroyAfter(float seconds);

    /// Starts a routine, which goes on while the component is disabled and dies with it.
    RoutineHandle Run(Routine routine);
    /// Makes a call after some game time, unless the component is destroyed first.
    RoutineHandle After(float seconds, std::function<void()> call);
    /// Stops this component's routines and delayed calls.
    void StopRoutines();

    /// Handles an event until the component is destroyed.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        if (!_destroyed) _subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

protected:
    virtual void OnAdded() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Asks for `OnMoved`. Call it from `OnAdded` or later.
    void WatchPose();
    /// The owner's world pose went stale, by its own move or an ancestor's. It is not called again until somebody has
    /// read that pose. Only take note here, and neither read nor change the scene.
    virtual void OnMoved() {}

    /// A phone sent the application to the background (true) or brought it back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application is about to end; the scene is still whole.
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    // A component that does not override one of these is called once, and so takes itself off that list.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    void RefreshActive();

    Node* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    std::vector<Subscription> _subscriptions;
    bool _enabled = true;
    bool _active = false;
    bool _scheduled = false;
    bool _watchesPose = false;
    bool _hasFixedUpdate = true;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

}  // namespace mt
