#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace mt {

/// A parameter's name, hashed: `constexpr ParameterId Speed{"Speed"}`.
class ParameterId {
public:
    constexpr explicit ParameterId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }

    bool operator==(const ParameterId&) const = default;

private:
    uint32_t _hash = 2166136261u;
};

/// Rules that choose a clip from named parameters. The states are listed by priority: the one that plays is the first
/// whose conditions all hold and whose clip the model has.
struct AnimatorController {
    enum class Kind { Float, Bool, Trigger };

    struct Parameter {
        ParameterId id;
        Kind kind;
    };

    /// The parameter lies strictly between the two. A bool or a trigger counts as 0 or 1.
    struct Condition {
        size_t parameter = 0;
        float above = -Infinity;
        float below = Infinity;
    };

    enum class Play {
        Loop,
        Hold,  ///< Once, and keeps the last pose.
        Once,  ///< To its end even when its conditions no longer hold; only an earlier state breaks in.
    };

    struct State {
        std::string clip;  ///< A lower-case word of the clip's name.
        Play play = Play::Loop;
        std::vector<Condition> conditions;
    };

    std::optional<size_t> IndexOf(ParameterId id) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    float fadeSeconds = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// The controller of a resource such as "Animacije/LikKontroler": a JSON file, read once and shared from then on.
/// Null when the file is missing or, with a warning, damaged.
AnimatorControllerPtr LoadAnimatorController(std::string_view resource);

}  // namespace mt
