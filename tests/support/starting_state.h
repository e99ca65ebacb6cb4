#pragma once

// Every test begins from what a new process has: whatever lives for the process (the scene, the clock, input, the
// per-user folder; in the game's binaries also the game state, settings and online flags) is put back before each
// test, in one place, so that a test needs no resets of its own and passes alone, whole, shuffled or repeated.
//
// Each test binary links one definition of these: `starting_state/engine.cpp` or `starting_state/game.cpp`.

namespace mt::StartingState {

/// Once, before the first test: notes the values that a new process starts with.
void Remember();
/// Before each test.
void Restore();

}  // namespace mt::StartingState
