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
    static std::vector<SavedServer> Load();
    static void Save(const std::vector<SavedServer>& servers);
    /// Replaces a server with the same address, and puts the new one last.
    static void Add(std::string_view name, std::string_view address);
    static void Remove(std::string_view address);

    /// Asks in the background, on a socket of its own.
    static ServerQuery Query(std::string_view address, int timeoutMs = 1500);

private:
    static ServerInfo QueryWorker(const std::string& address, int timeoutMs);
};

}  // namespace mt
