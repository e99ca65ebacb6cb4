#pragma once

namespace mt::EngineState {

/// Once, before the first test: gives the process a per-user folder of its own, and notes what the engine's
/// process-wide state starts as.
void Remember();
/// Destroys every node, gives the test an empty per-user folder and puts the clock, input, sound, interface,
/// random draws, the renderer's quality and surroundings, platform and display back as they were remembered.
void Restore();

}  // namespace mt::EngineState
