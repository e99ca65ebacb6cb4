#pragma once

#include <vector>

#include "game/core/state/quest_db.h"

namespace mt {

/// An active quest and the first of its objectives that is not met.
struct OpenObjective {
    const QuestDef& quest;
    const Objective& objective;
};

/// The most pressing comes first.
std::vector<OpenObjective> OpenObjectives();

}  // namespace mt
