#pragma once

#include "engine/scene/component.h"

namespace mt {

/// Twice a second, turns what has happened in the hub into the flags that the quests wait for.
class QuestWatcher : public Component {
private:
    void Update() override;

    float _untilCheck = 0;
};

}  // namespace mt
