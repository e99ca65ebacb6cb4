#include <fmt/format.h>

#include "game/multiplayer/net.h"
#include "game/multiplayer/server_list.h"
#include "game/playtest/script.h"

namespace mt::Script {

Routine HostAndQueryServer(PlaytestRunner& run) {
    constexpr int MostPlayers = 6;
    if (Net::Active) co_return;
    const std::string error = Net::HostDedicated("Test server", run.serverPort, run.serverPassword, MostPlayers);
    run.Check("Namjenski server se pokreće", error.empty() && Net::Dedicated, error);

    const ServerQuery query = ServerList::Query(fmt::format("127.0.0.1:{}", run.serverPort), 2000);
    co_await RealSeconds(4);  // The same number of frames however soon it answers, so that a run can be repeated.
    const ServerInfo info = query.IsDone() ? query.Result() : ServerInfo();
    run.Check("Lista servera: upit (ime, igrači, ping, lozinka)",
              info.online && info.name == "Test server" && info.max == MostPlayers && info.password,
              query.IsDone() ? fmt::format("{}, {}/{}, {} ms", info.status, info.players, info.max, info.ping)
                             : "nema odgovora");
    Net::Leave();
}

}  // namespace mt::Script
