#pragma once

#include "game/core/state/game_state.h"

namespace mt {

/// The driving school.
class Autoskola {
public:
    static bool Licensed() { return GameState::Flag("vozacka_B"); }
};

}  // namespace mt
