/*
 * Keeps the scene's tree and works out world poses when they are asked for. `LeaveParent` and
 * `Adopt` move ownership between parents, and adoption brings the pose and the active state into
 * line with the new parent. A write to a local pose only marks the node and its descendants stale;
 * the next read runs `RefreshPose`, ancestors first. The active state is instead pushed down at
 * once by `RefreshActive`, since it triggers callbacks.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

namespace mt {
namespace {

/// Carries the delayed call of a node that may have no other component.
class Fuse : public Component {};

}  // namespace

Node& Node::Create(std::string_view name, Vec3 position, Quat rotation) {
    return Scene::Root().AddChild(name, position, rotation);
}

Node& Node::AddChild(std::string_view name, Vec3 position, Quat rotation, Vec3 scale) {
    auto owned = std::make_unique<Node>();
    Node& child = *owned;
    child._name = name;
    child._localPosition = position;
    child._localRotation = rotation;
    child._localScale = scale;
    // A child of a destroyed node is born destroyed, so `Adopt` leaves it inactive and `Attach`
    // destroys components added to it.
    child._destroyed = _destroyed;
    Adopt(std::move(owned));
    return child;
}

void Node::Destroy() {
    if (_destroyed) return;
    // All are marked before any callback runs, so that none finds a half-destroyed tree.
    Visit([](Node& node) {
        node._destroyed = true;
        node._activeInScene = false;
    });
    Scene::Bury(LeaveParent());
    // The list is gathered before the first `OnDisable`, which may itself add or destroy
    // components.
    for (Component* component : GetAllInChildren<Component>()) component->Destroy();
}

void Node::DestroyAfter(float seconds) {
    Add<Fuse>().After(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // Each `Destroy` takes its child out of `_children`, so the walk needs a copy. Going backwards
    // suits `SiblingIndex`, which searches from the back.
    const std::vector<Node*> children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, Keep::WorldPose);
    _keptAcrossScenes = true;
}

void Node::SetActive(bool active) {
    _active = active;
    RefreshActive();
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : Scene::Root();
    // The last test refuses a parent from the node's own subtree, which would close a ring.
    if (_destroyed || &target == _parent || target.IsWithin(*this)) return;
    if (keep == Keep::WorldPose) {
        // The local fields are written directly, not through their setters, so the cached world
        // pose stays the old one until `Adopt` marks it stale.
        const Vec3 scale = Scale();
        _localPosition = target.ToLocal(Position());
        _localRotation = glm::normalize(Inverse(target.Rotation()) * Rotation());
        for (int axis = 0; axis < 3; ++axis) {
            // How long a unit along the node's axis becomes under the target. World scale 3 under
            // a target scaled by 2 gives a local 1.5; a stretch of 0 keeps the old local scale.
            const float stretch = Length(TransformVector(target.WorldMatrix(), glm::mat3_cast(_localRotation)[axis]));
            if (stretch > 0) _localScale[axis] = scale[axis] / stretch;
        }
    }
    target.Adopt(LeaveParent());
    if (target._destroyed) Destroy();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    // From the back, where the short-lived ones are.
    int index = _parent->ChildCount() - 1;
    while (index >= 0 && &_parent->Child(index) != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (_destroyed) return;
    std::unique_ptr<Node> self = LeaveParent();
    // The count is taken without the node itself: of three children two remain, so index 5 becomes
    // 2, the end.
    _parent->_children.insert(_parent->_children.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        // A match deep beneath the first child wins over a direct second child of that name.
        if (Node* deeper = child->FindDescendant(name)) return deeper;
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkStale();
}

Vec3 Node::Scale() const {
    // `Rotation` also refreshes `_worldMatrix`, so it must come before the direct reads below.
    const Mat3 axes = glm::mat3_cast(Rotation());
    return {Dot(axes[0], Vec3(_worldMatrix[0])), Dot(axes[1], Vec3(_worldMatrix[1])),
            Dot(axes[2], Vec3(_worldMatrix[2]))};
}

void Node::SetPosition(Vec3 position) {
    // At the top, local and world are the same, as the root's pose is not applied.
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation));
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // The offset is taken first: far from the origin, an inverted 4 x 4 matrix would lose millimetres.
    const Mat3 axes(WorldMatrix());
    // A scale of 0 on an axis leaves no inverse, so every point then maps to the origin.
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (worldPoint - Position());
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._owner = this;
    component.OnAdded();
    if (_destroyed) component.Destroy();
    component.RefreshActive();
    return component;
}

void Node::Adopt(std::unique_ptr<Node> owned) {
    Node& child = *_children.emplace_back(std::move(owned));
    child._parent = this;
    // Stale first, so that an `OnEnable` set off by the next line reads the pose under the new
    // parent.
    child.MarkStale();
    child.RefreshActive();
}

/// The node still knows its parent afterwards, which keeps a destroyed node's world pose readable.
std::unique_ptr<Node> Node::LeaveParent() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    _parent->_children.erase(slot);
    return self;
}

void Node::RefreshActive() {
    const bool active = _active && !_destroyed && _parent->_activeInScene;
    // Beyond their own switches, descendants depend on this result alone, so no change here ends
    // the walk.
    if (active == std::exchange(_activeInScene, active)) return;
    // Callbacks may add components and children, or take them away.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshActive();
    for (Node* child : Children()) child->RefreshActive();
}

void Node::MarkStale() {
    // Descendants of a stale node are stale already, so repeated moves without a read cost one
    // walk.
    if (std::exchange(_stale, true)) return;
    if (_hasPoseWatcher) {
        for (const auto& component : _components) {
            if (component->_watchesPose && !component->_destroyed) component->OnMoved();
        }
    }
    for (const auto& child : _children) child->MarkStale();
}

void Node::RefreshPose() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (Parent()) {
        // `WorldMatrix` brings the parent up to date, which lets the next line read its
        // `_worldRotation` directly.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    ++_poseVersion;
    _stale = false;
}

}  // namespace mt
