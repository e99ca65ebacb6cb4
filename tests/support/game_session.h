#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/age_gate.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/game_controller.h"
#include "game/core/flow/scenes.h"
#include "game/core/settings/settings.h"
#include "game/interface/hud/hud.h"
#include "support/test_app.h"

namespace mt {

/// The application with a new game begun. Arrange the game state as needed, then `Play`.
class GameSession : public TestApp {
public:
    explicit GameSession(Output output = Output::None, Int2 size = {1280, 720}) : TestApp(output, size) {
        DefineScenes();
        Boot::EnsureInit();
        // As a first start reads them: from the preferences and the command line that the test has arranged.
        Settings::Load();
    }

    /// Loads the game scene as a first-time player meets it, and runs its first frame.
    void Launch() {
        Scene::Load(GameScene);
        Step(2);
        ASSERT_TRUE(GameController::I && GameController::I->player && GameController::I->hud)
            << "the game did not start";
    }

    /// The same, for a player who is past the age gate.
    void Play() {
        AgeGate::Confirm();
        Launch();
    }

    /// Until the title card that covers a new game's first seconds has faded.
    void PassTheIntro() {
        ASSERT_TRUE(RunUntil([] { return !Scene::Find("uvod"); }));
    }

    GameController& Game() const { return *GameController::I; }
    PlayerController& Player() const { return *Game().player; }
    mt::Hud& Hud() const { return *Game().hud; }
};

}  // namespace mt
