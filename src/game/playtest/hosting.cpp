#include <fmt/format.h>

#include "engine/net/udp.h"
#include "game/multiplayer/net.h"
#include "game/multiplayer/server_list.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

constexpr std::string_view ServerName = "Test server";
constexpr int MostPlayers = 6;

/// One that the system has free at the moment, or 0.
int SparePort() {
    std::string ignored;
    const std::optional<UdpSocket> probe = UdpSocket::Open(0, ignored);
    return probe ? probe->Port() : 0;
}

/// On the harness's own port, or on a spare one while another program holds that, so that two playtests on one
/// machine never answer each other's questions. The note tells which.
std::string HostOnFreePort(const PlaytestRunner& run, std::string& note) {
    std::string error = Net::HostDedicated(ServerName, run.serverPort, run.serverPassword, MostPlayers);
    if (error.empty()) return error;
    const int spare = SparePort();
    if (spare == 0) return error;
    error = Net::HostDedicated(ServerName, spare, run.serverPassword, MostPlayers);
    note = fmt::format("port {} je zauzet, server je na portu {}", run.serverPort, spare);
    return error;
}

}  // namespace

Routine HostAndQueryServer(PlaytestRunner& run) {
    if (Net::Active) co_return;
    std::string note;
    const std::string error = HostOnFreePort(run, note);
    run.Check("Namjenski server se pokreće", error.empty() && Net::Dedicated, error.empty() ? note : error);
    constexpr std::string_view QueryName = "Lista servera: upit (ime, igrači, ping, lozinka)";
    if (!Net::Dedicated) {
        run.Check(QueryName, false, "nema odgovora: server se nije pokrenuo");
        co_return;
    }

    // The server holds its port on every address, so nothing but it can answer there.
    const ServerQuery query = ServerList::Query(fmt::format("127.0.0.1:{}", Net::Port), 2000);
    co_await RealSeconds(4);  // The same number of frames however soon it answers, so that a run can be repeated.
    const ServerInfo info = query.IsDone() ? query.Result() : ServerInfo();
    run.Check(QueryName, info.online && info.name == ServerName && info.max == MostPlayers && info.password,
              query.IsDone() ? fmt::format("{}, {}/{}, {} ms", info.status, info.players, info.max, info.ping)
                             : "nema odgovora");
    Net::Leave();
}

}  // namespace mt::Script
