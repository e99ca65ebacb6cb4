#include "game/multiplayer/dedicated_server.h"

#include "engine/app/application.h"
#include "engine/app/display.h"
#include "engine/app/platform.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr int FramesPerSecond = 30;
constexpr int DefaultMaxPlayers = 16;
constexpr float StatusSeconds = 60;

/// The command line has refused a value that is no number; one given last, with none after it, counts as absent.
int NumberOption(std::string_view option, int whenAbsent) {
    const std::optional<std::string> value = Platform::ArgumentAfter(option);
    return value ? Text::ParseInt(*value).value_or(0) : whenAbsent;
}

std::string TextOption(std::string_view option) {
    return Platform::ArgumentAfter(option).value_or("");
}

}  // namespace

bool DedicatedServer::IsRequested() {
    return Platform::HasArgument("-server");
}

bool DedicatedServer::TryStartFromCommandLine() {
    if (!IsRequested()) return false;
    Display::SetFrameRateLimit(FramesPerSecond);
    const std::string error = Net::HostDedicated(TextOption("-name"), NumberOption("-port", Net::DefaultPort),
                                                 TextOption("-password"), NumberOption("-max", DefaultMaxPlayers));
    if (!error.empty()) {
        Log::Error("[SERVER] {}", error);
        Application::Quit(1);
        return true;
    }
    Node& node = Node::Create("NamjenskiServer");
    node.KeepAcrossScenes();
    node.Add<DedicatedServer>();
    Running = true;
    return true;
}

void DedicatedServer::Start() {
    Run(ReportStatus());
}

Routine DedicatedServer::ReportStatus() {
    for (;;) {
        co_await RealSeconds(StatusSeconds);
        Log::Info("[SERVER] {}: {}/{} igrača · port {} · odbačenih pomaka: {}", Net::ServerName, Net::Players.size(),
                  Net::MaxPlayers, Net::Port, Net::RejectedMoves);
    }
}

}  // namespace mt
