#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace mt {

class Builder;

struct NotePlan {
    Vec3 position;
    std::string_view uid;
    std::string_view prompt;
    std::string_view text;
};

/// A sheet of paper that can be read again and again. The first reading gives `xp`, for that reason.
void PlaceNote(Builder& builder, const NotePlan& note, int xp, std::string_view reason);

}  // namespace mt
