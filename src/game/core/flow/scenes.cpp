#include "game/core/flow/scenes.h"

#include "engine/scene/scene.h"
#include "game/core/flow/game_controller.h"

namespace mt {

void DefineScenes() {
    Scene::Define(MenuScene, [] {});
    Scene::Define(GameScene, [] { Node::Create("Igra").Add<GameController>(); });
}

}  // namespace mt
