#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace mt {

/// What nodes and components share: the scene owns them, and a `Ref` knows when they are gone.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// True from the call to `Destroy` until the frame's end, when the object is freed.
    bool IsDestroyed() const { return _destroyed; }

protected:
    SceneObject() = default;
    ~SceneObject() = default;

    bool _destroyed = false;

private:
    template <class T>
    friend class Ref;

    std::weak_ptr<void> Life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }

    mutable std::shared_ptr<void> _life;  ///< Made for the first `Ref`.
};

/// A weak reference to a node or a component, used like a pointer. It is empty from the end of the frame in which
/// its object was destroyed. `T` may be only declared where the reference is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _object(&object), _life(static_cast<const SceneObject&>(object).Life()) {}
    Ref(T* object) {
        if (object) *this = Ref(*object);
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return !_life.expired(); }

    T& operator*() const {
        assert(*this);
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

/// Destroys the node or component, if there still is one, and empties the reference at once.
template <class T>
void DestroyAndClear(Ref<T>& reference) {
    T* object = reference.Get();
    reference = nullptr;
    if (object) object->Destroy();
}

}  // namespace mt
