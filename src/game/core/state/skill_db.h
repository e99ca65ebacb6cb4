#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mt {

struct SkillDef {
    std::string id;
    std::string branch;
    std::string name;
    std::string desc;
    std::string req{};  ///< The skill that must be held first, if any.
};

/// The read-only table of skills. What each does is decided where it acts, mostly in `GameState`'s derived values.
class SkillDB {
public:
    /// Grouped by branch, in the order of the skills tab.
    static const std::vector<SkillDef>& Skills();

    /// Null for an id that the table lacks.
    static const SkillDef* Get(std::string_view id);
};

}  // namespace mt
