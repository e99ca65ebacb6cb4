#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace mt {

struct Objective;

/// Directions for the few item objectives that one marker on the map cannot explain.
class Guide {
public:
    struct Step {
        std::string_view text;  ///< A title, " — " and the directions.
        Vec3 pos;
        bool done = false;
    };

    /// As they stand now, for a player there (by default out in the compound). Most objectives have none.
    static std::vector<Step> Steps(const Objective& objective, Vec3 from = {});
    /// The nearest step that is not done.
    static std::optional<Step> Next(const Objective& objective, Vec3 from);

    /// One of the eight compass words, with north at -z and east at +x; "ovdje" for a place within a few steps.
    static std::string_view Compass(Vec3 from, Vec3 to);
};

}  // namespace mt
