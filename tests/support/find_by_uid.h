#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace mt {

/// The scene's use-point, door, pickup or enemy of that uid, or null.
template <class T>
T* FindByUid(std::string_view uid) {
    for (T* candidate : Scene::FindAll<T>()) {
        if (candidate->uid == uid) return candidate;
    }
    return nullptr;
}

}  // namespace mt
