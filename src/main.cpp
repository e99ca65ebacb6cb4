#include "engine/app/application.h"
#include "engine/app/platform.h"
#include "game/core/flow/scenes.h"
#include "game/multiplayer/dedicated_server.h"

int main(int argc, char** argv) {
    using namespace mt;
    Platform::SetArguments({argv, argv + argc});
    DefineScenes();
    Application application(
        {.title = "Morvena Trusa", .output = DedicatedServer::IsRequested() ? Output::None : Output::Window});
    return application.Run(MenuScene);
}
