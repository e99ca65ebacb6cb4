#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace mt {

/// What a test looked up, once it is there. A scene that lacks it fails the test with the name of what is missing,
/// where following the null pointer would bring the whole run down.
template <class T>
T& Found(T* thing, std::string_view what) {
    if (!thing) throw std::runtime_error("nothing is there of " + std::string(what));
    return *thing;
}

}  // namespace mt
