/*
 * Forwards both calls to `EngineState` and adds no state of its own.
 */
#include "support/engine_state.h"
#include "support/starting_state.h"

namespace mt::StartingState {

void Remember() {
    EngineState::Remember();
}

void Restore() {
    EngineState::Restore();
}

}  // namespace mt::StartingState
