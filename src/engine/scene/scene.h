#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace mt {

/// The one tree of nodes, and the frame's calls to their components. Main thread only.
class Scene {
public:
    /// Names a scene; `build` makes its first nodes.
    static void Define(std::string_view name, std::function<void()> build);
    /// Takes effect when the frame ends. The old scene is wholly gone before the new one is built.
    static void Load(std::string_view name);
    static const std::string& CurrentName();

    /// The unseen parent of the nodes at the top. It never moves.
    static Node& Root();

    /// These search the whole tree, active or not, so they are for rare use.
    static Node* Find(std::string_view name) { return Root().FindDescendant(name); }
    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindAll() {
        return Root().GetAllInChildren<T>();
    }

    // The phases of a frame, in the order in which the application calls them.

    static void FixedUpdate();
    /// The components' updates, then their routines and delayed calls.
    static void Update();
    static void LateUpdate();
    /// Frees what was destroyed and carries out a pending `Load`.
    static void EndFrame();

    static void NotifyPause(bool paused);
    static void NotifyQuit();
    /// Destroys every node, those kept across scenes too.
    static void Shutdown();

private:
    friend class Component;
    friend class Node;

    static void Schedule(Component& component);
    static void Schedule(std::shared_ptr<RunningRoutine> routine);
    static void Bury(Component& component);
    static void Bury(std::unique_ptr<Node> node);

    static void StartNewComponents();
    static void Call(std::vector<Component*>& components, void (Component::*update)(), bool Component::*overridden);
    static void FreeDestroyed();
};

}  // namespace mt
