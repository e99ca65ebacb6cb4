#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace mt {

/// Which of a node's poses survives a change of parent.
enum class Keep { LocalPose, WorldPose };

/// A named place in the scene's tree, carrying components. A parent owns its children and passes on to them its
/// pose, its scale and whether it is active. A write to a pose shows in the children at once.
class Node final : public SceneObject {
public:
    /// A node at the top of the current scene.
    static Node& Create(std::string_view name, Vec3 position = {}, Quat rotation = {});
    /// The pose is local.
    Node& AddChild(std::string_view name, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3{1});

    /// Takes the node and all beneath it out of the tree, the picture and the physics at once. They stay readable
    /// until the frame ends.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Moves the node to the top, where scene loads leave it alone.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }

    /// Its own switch.
    bool IsActive() const { return _active; }
    /// Its own switch and those of all its ancestors.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    // The tree

    /// Null at the top of the scene.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Null moves it to the top of the scene. It becomes the last child.
    void SetParent(Node* parent, Keep keep);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children[index]; }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);

    Node* FindChild(std::string_view name) const;
    /// Depth first, at any depth.
    Node* FindDescendant(std::string_view name) const;
    /// Visits this node and all beneath it, parents first, active or not. The visitor leaves the tree's shape alone.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visitor);
    }

    // The pose in the parent's space

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The pose in the world

    const Mat4& WorldMatrix() const {
        if (_stale) RefreshPose();
        return _worldMatrix;
    }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const {
        if (_stale) RefreshPose();
        return _worldRotation;
    }
    /// The scale along the node's own axes; approximate when a stretched parent shears it.
    Vec3 Scale() const;
    /// 0..360.
    float Yaw() const { return EulerAngles(Rotation()).y; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Changes whenever the world pose may have, for those who cache something made from it.
    uint32_t PoseVersion() const {
        if (_stale) RefreshPose();
        return _poseVersion;
    }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Stands the node upright, facing that way.
    void SetYaw(float yaw) { SetRotation(YawRotation(yaw)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    /// Moves by an offset in the world.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the node's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(_localRotation * turn)); }

    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. Searches match derived types and interfaces, pass over destroyed components and give null for none.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    /// On this node or beneath it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> matches;
        Visit([&](Node& node) {
            for (const auto& component : node._components) {
                if (T* match = As<T>(*component)) matches.push_back(match);
            }
        });
        return matches;
    }

private:
    friend class Component;
    friend class Scene;

    template <class T>
    static T* As(Component& component) {
        return component.IsDestroyed() ? nullptr : dynamic_cast<T*>(&component);
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void RefreshActive();
    void MarkStale();
    void RefreshPose() const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable uint32_t _poseVersion = 0;
    mutable bool _stale = true;  ///< The world pose must be worked out again. If so, so must every descendant's.

    bool _active = true;
    bool _activeInScene = true;
    bool _hasPoseWatcher = false;
    bool _keptAcrossScenes = false;
};

}  // namespace mt
