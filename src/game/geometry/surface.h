#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace mt {

/// What the collider beside it sounds like underfoot: "beton", "metal", "trava" or "drvo".
class Surface : public Component {
public:
    /// Also the sound of a collider that has no `Surface`.
    static constexpr std::string_view DefaultKind = "beton";

    explicit Surface(std::string_view ground = DefaultKind) : kind(ground) {}

    std::string kind;
};

}  // namespace mt
