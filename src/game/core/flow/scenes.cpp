#include "game/core/flow/scenes.h"

#include "engine/scene/scene.h"

namespace mt {

void DefineScenes() {
    Scene::Define(MenuScene, [] {});
    Scene::Define(GameScene, [] {});
}

}  // namespace mt
