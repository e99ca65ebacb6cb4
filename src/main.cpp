/*
 * Turns the command line into a running application that starts in the menu scene, without a
 * window if a dedicated server is requested.
 */
#include "engine/app/application.h"
#include "engine/app/platform.h"
#include "game/core/flow/command_line.h"
#include "game/core/flow/scenes.h"
#include "game/multiplayer/dedicated_server.h"

int main(int argc, char** argv) {
    using namespace mt;
    const std::vector<std::string> arguments(argv, argv + argc);
    // This comes first, so that a refused command line ends before any application exists.
    if (const std::optional<int> exitCode = CommandLine::Refusal(arguments)) return *exitCode;
    Platform::SetArguments(arguments);
    DefineScenes();
    Application application(
        {.title = "Morvena Trusa", .output = DedicatedServer::IsRequested() ? Output::None : Output::Window});
    return application.Run(MenuScene);
}
