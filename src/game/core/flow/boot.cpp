/*
 * Runs the start-up steps once; the flag is set before them, so a nested call returns at once.
 */
#include "game/core/flow/boot.h"

#include <utility>

#include "game/core/audio.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"

namespace mt {

void Boot::EnsureInit() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    Settings::Load();
    GameState::NewGame();
    Audio::I();
}

}  // namespace mt
