/*
 * Sets up the game in a repeatable state and drives it step by step on a fixed clock. Durations
 * are therefore counted in steps and not in real time.
 */
#include "rig.h"

#include "engine/app/platform.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/core/flow/age_gate.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/scenes.h"
#include "game/core/state/game_state.h"

namespace mt {

Rig::Rig(int seed, Output output, Int2 size) : _application({.output = output, .size = size, .step = FrameSeconds}) {
    // Replaces the user's own data folder with a temporary one, before the game is initialised.
    setenv("XDG_DATA_HOME", _home.Path().c_str(), 1);
    Platform::FixTickCount(seed);
    Random::Seed(seed);
    DefineScenes();
    Boot::EnsureInit();
    AgeGate::Confirm();
}

void Rig::OpenMenu() {
    Load(MenuScene);
}

void Rig::NewGame() {
    GameState::NewGame();
    Load(GameScene);
}

void Rig::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Rig::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // With steps of 0.02 s, two seconds would be at most 100 steps. The condition is asked before
    // each step, so one that already holds costs none.
    for (int left = RoundToInt(mostSeconds / FrameSeconds); left > 0 && !condition(); --left) Step();
    return condition();
}

void Rig::Load(std::string_view scene) {
    Scene::Load(scene);
    FinishLoad();
}

// For loads requested directly from the game; Load above already calls it.
void Rig::FinishLoad() {
    Step();
    Step();
}

}  // namespace mt
