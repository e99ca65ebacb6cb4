#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "game/multiplayer/protocol.h"

namespace mt {

struct SavedServer {
    std::string name;
    std::string address;

    bool operator==(const SavedServer&) const = default;
};

/// The result of one status query. What the host said is filled in only when it is `online`.
struct ServerInfo : HostStatus {
    std::string address;
    std::string status = "…";
    int ping = -1;  ///< Milliseconds; -1 without a reply.
    bool online = false;
};

/// A status query on its way. Dropping it lets it run out unheard.
class ServerQuery {
public:
    explicit ServerQuery(std::shared_future<ServerInfo> result) : _result(std::move(result)) {}

    bool IsDone() const { return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits, unless the query is done.
    const ServerInfo& Result() const { return _result.get(); }

private:
    std::shared_future<ServerInfo> _result;
};

/// The player's saved servers, kept in the preferences, and the question of how each is doing.
class ServerList {
public:
    /// What the online panel offers: a row for each server, each asked how it is doing whenever the rows are built,
    /// and an add form whose fields take so many characters. The longest address is a host name of 253 and a port.
    static constexpr int MostServers = 32;
    static constexpr int LongestName = 64;
    static constexpr int LongestAddress = 259;

    /// The first `MostServers` that make sense, names cut to `LongestName`; a longer address is no address.
    static std::vector<SavedServer> Load();
    static void Save(const std::vector<SavedServer>& servers);
    /// Replaces a server with the same address, and puts the new one last. False, changing nothing, when the list is
    /// full without it.
    static bool Add(std::string_view name, std::string_view address);
    static void Remove(std::string_view address);

    /// Asks in the background, on a socket of its own.
    static ServerQuery Query(std::string_view address, int timeoutMs = 1500);

private:
    static ServerInfo QueryWorker(const std::string& address, int timeoutMs);
};

}  // namespace mt
