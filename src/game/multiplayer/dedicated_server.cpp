#include "game/multiplayer/dedicated_server.h"

#include <algorithm>
#include <limits>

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

/// The number that the text writes, with blanks around it and a sign or none. One beyond an int's reach is the nearest
/// that an int holds: it lies beyond every limit all the same.
std::optional<int> WholeNumber(std::string_view text) {
    if (const std::optional<int> number = Text::ParseInt(text)) return number;
    std::string digits = Text::Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.erase(0, 1);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return {};
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

/// A value that is no whole number counts as 0, which the network takes as it takes any value beyond its limits. One
/// given last, with none after it, counts as absent.
int NumberOption(std::string_view option, int whenAbsent) {
    const std::optional<std::string> value = Platform::ArgumentAfter(option);
    return value ? WholeNumber(*value).value_or(0) : whenAbsent;
}

std::string TextOption(std::string_view option) {
    return Platform::ArgumentAfter(option).value_or("");
}

/// A value that the server does not take as it was asked has a line in the log, with the one that it takes.
void TellOfFallback(std::string_view option, std::string_view demand, int asked, int taken) {
    if (asked == taken) return;
    Log::Warning("[SERVER] Opcija {} traži {}, a ne „{}“: uzimam {}.", option, demand, TextOption(option), taken);
}

}  // namespace

bool DedicatedServer::IsRequested() {
    return Platform::HasArgument("-server");
}

bool DedicatedServer::TryStartFromCommandLine() {
    if (!IsRequested()) return false;
    Display::SetFrameRateLimit(FramesPerSecond);
    const int port = NumberOption("-port", Net::DefaultPort);
    const int maxPlayers = NumberOption("-max", DefaultMaxPlayers);
    TellOfFallback("-port", "cijeli broj veći od 0", port, Net::PortFor(port));
    TellOfFallback("-max", fmt::format("cijeli broj od 1 do {}", Wire::MostPlayers), maxPlayers,
                   Net::PlayerLimitFor(maxPlayers));
    const std::string error = Net::HostDedicated(TextOption("-name"), port, TextOption("-password"), maxPlayers);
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
