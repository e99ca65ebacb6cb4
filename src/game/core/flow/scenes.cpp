/*
 * Registers a builder for each scene name; the game scene starts as one GameController, which
 * builds the rest.
 */
#include "game/core/flow/scenes.h"

#include "engine/scene/scene.h"
#include "game/core/flow/game_controller.h"
#include "game/interface/menu/main_menu.h"

namespace mt {

void DefineScenes() {
    Scene::Define(MenuScene, [] { Node::Create("Meni").Add<MainMenu>(); });
    Scene::Define(GameScene, [] { Node::Create("Igra").Add<GameController>(); });
}

}  // namespace mt
