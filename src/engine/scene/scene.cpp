/*
 * Holds the node tree, the scene builders and the lists that carry components through a frame, all
 * in one shared state. A component enters through Schedule, waits among the unstarted, and joins
 * the update lists just before its Start. What is destroyed is buried first and freed later by
 * FreeDestroyed, which EndFrame and Shutdown call, so the update loops never hold a freed pointer.
 * EndFrame also swaps scenes: it clears out the old nodes, runs the builder and starts what that
 * made.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>

#include "engine/base/log.h"

namespace mt {
namespace {

struct State {
    Node root;
    // The transparent comparison lets `Load` look up a string_view without making a string.
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::string current;
    std::optional<std::string> requested;

    // Destroyed components are dropped from these lists before they are freed.
    std::vector<Component*> unstarted, fixedUpdates, updates, lateUpdates;
    std::vector<std::shared_ptr<RunningRoutine>> routines;

    // Plain pointers: the owner node still holds each component until FreeDestroyed takes it out.
    // The nodes below are owned here.
    std::vector<Component*> destroyedComponents;
    std::vector<std::unique_ptr<Node>> destroyedNodes;
};

State state;

void DropFinishedRoutines() {
    // A routine's locals may start or stop others as they go, so they go once the list is settled.
    std::vector<std::shared_ptr<RunningRoutine>> finished;
    std::erase_if(state.routines, [&](const auto& routine) {
        if (routine->IsOver()) finished.push_back(routine);
        return routine->IsOver();
    });
}

}  // namespace

void Scene::Define(std::string_view name, std::function<void()> build) {
    state.builders[std::string(name)] = std::move(build);
}

void Scene::Load(std::string_view name) {
    // An unknown name leaves an earlier request standing. Of several good calls in one frame, the
    // last wins.
    if (!state.builders.contains(name)) return Log::Error("There is no scene named {}", name);
    state.requested = name;
}

const std::string& Scene::CurrentName() {
    return state.current;
}

Node& Scene::Root() {
    return state.root;
}

void Scene::FixedUpdate() {
    Call(state.fixedUpdates, &Component::FixedUpdate, &Component::_hasFixedUpdate);
}

void Scene::Update() {
    Call(state.updates, &Component::Update, &Component::_hasUpdate);
    // By index, because a routine may start another, which is then polled in this same pass.
    for (size_t i = 0; i < state.routines.size(); ++i) state.routines[i]->Poll();
    DropFinishedRoutines();
}

void Scene::LateUpdate() {
    Call(state.lateUpdates, &Component::LateUpdate, &Component::_hasLateUpdate);
}

void Scene::EndFrame() {
    FreeDestroyed();
    if (!state.requested) return;
    // The request is cleared before any farewell or builder runs, so a `Load` made by one of them
    // stands until the next EndFrame.
    state.current = *std::exchange(state.requested, std::nullopt);
    for (Node* node : Root().Children()) {
        if (!node->_keptAcrossScenes) node->Destroy();
    }
    FreeDestroyed();
    // `Load` has checked the name and builders are never removed, so `at` finds it.
    state.builders.at(state.current)();
    StartNewComponents();
}

void Scene::NotifyPause(bool paused) {
    // The list is a snapshot. A handler may destroy a later component, whose memory stays until
    // FreeDestroyed.
    for (Component* component : FindAll<Component>()) {
        if (component->IsActive()) component->OnApplicationPause(paused);
    }
}

void Scene::NotifyQuit() {
    for (Component* component : FindAll<Component>()) {
        if (component->IsActive()) component->OnApplicationQuit();
    }
}

void Scene::Shutdown() {
    // A farewell may add nodes to the root, so this repeats until none are left.
    do {
        Root().DestroyChildren();
        FreeDestroyed();
    } while (Root().ChildCount() > 0);
    state.current.clear();
    state.requested.reset();
}

void Scene::Schedule(Component& component) {
    state.unstarted.push_back(&component);
}

void Scene::Schedule(std::shared_ptr<RunningRoutine> routine) {
    state.routines.push_back(std::move(routine));
}

void Scene::Bury(Component& component) {
    state.destroyedComponents.push_back(&component);
}

void Scene::Bury(std::unique_ptr<Node> node) {
    state.destroyedNodes.push_back(std::move(node));
}

void Scene::StartNewComponents() {
    // By index: starting one may add more.
    for (size_t i = 0; i < state.unstarted.size(); ++i) {
        Component* component = state.unstarted[i];
        if (!component->_active) {
            component->_scheduled = false;  // It asks again when it is next enabled.
            continue;
        }
        // Each one joins all three lists, whatever it overrides; `Call` weeds them out afterwards.
        for (auto* list : {&state.fixedUpdates, &state.updates, &state.lateUpdates}) list->push_back(component);
        component->Start();
    }
    state.unstarted.clear();
}

void Scene::Call(std::vector<Component*>& components, void (Component::*update)(), bool Component::*overridden) {
    // This may grow `components`, so it must come before the loop. Components made during the loop
    // wait among the unstarted.
    StartNewComponents();
    for (Component* component : components) {
        if (component->_active) (component->*update)();
    }
    // The flag is read after the calls, so one that is cleared during a call takes its component
    // off the list at once.
    std::erase_if(components, [&](const Component* component) { return !(component->*overridden); });
}

void Scene::FreeDestroyed() {
    if (state.destroyedComponents.empty() && state.destroyedNodes.empty()) return;
    // By index: a farewell may destroy more.
    for (size_t i = 0; i < state.destroyedComponents.size(); ++i) state.destroyedComponents[i]->OnDestroy();
    const auto components = std::exchange(state.destroyedComponents, {});
    // These live until the function ends, because the last loop reaches each component through its
    // owner, which may be one of them.
    const auto nodes = std::exchange(state.destroyedNodes, {});
    // Routines go while the components and nodes that their locals may refer to still exist.
    DropFinishedRoutines();

    // The test reads the component, so it must run before the loop that frees them.
    for (auto* list : {&state.unstarted, &state.fixedUpdates, &state.updates, &state.lateUpdates}) {
        std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
    }
    for (Component* component : components) {
        auto& siblings = component->Owner()._components;
        const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Moved out first, so that the destructor runs after the erase, when `siblings` is whole
        // again.
        const std::unique_ptr<Component> freed = std::move(*slot);
        siblings.erase(slot);
    }
}

}  // namespace mt
