/*
 * Runs a component's life: its active state, its routines and its end. Enabling and destroying
 * both pass through `RefreshActive`, which calls `OnEnable` or `OnDisable` only when the outcome
 * changes. `Run` passes a routine to the scene and keeps just a handle, through which it can be
 * stopped.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace mt {
namespace {

Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Vec3 Component::Position() const {
    return _owner->Position();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshActive();
}

void Component::Destroy() {
    // The flag is set before any callback, so a second `Destroy` from within `OnDisable` returns
    // here and `Run` refuses new routines.
    if (std::exchange(_destroyed, true)) return;
    Scene::Bury(*this);
    RefreshActive();
    StopRoutines();
    _subscriptions.clear();
}

void Component::DestroyAfter(float seconds) {
    After(seconds, [this] { Destroy(); });
}

RoutineHandle Component::Run(Routine routine) {
    if (_destroyed) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    RoutineHandle handle(running);
    // Finished routines are dropped at each start, so the list does not grow with every delayed
    // call.
    std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    _routines.push_back(handle);
    Scene::Schedule(running);
    running->Poll();
    return handle;
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    return Run(CallLater(seconds, std::move(call)));
}

void Component::StopRoutines() {
    // Stopping only sets a flag, so a delayed call may destroy the very component whose routine it
    // runs in.
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Component::WatchPose() {
    _watchesPose = _owner->_hasPoseWatcher = true;
}

void Component::FixedUpdate() {
    _hasFixedUpdate = false;
}

void Component::Update() {
    _hasUpdate = false;
}

void Component::LateUpdate() {
    _hasLateUpdate = false;
}

void Component::RefreshActive() {
    const bool active = _enabled && !_destroyed && _owner->IsActiveInScene();
    if (active == std::exchange(_active, active)) return;
    if (!active) return OnDisable();
    if (!std::exchange(_scheduled, true)) Scene::Schedule(*this);
    OnEnable();
}

}  // namespace mt
