/*
 * Stores the saved servers as one text preference, a line of name and address for each, and asks
 * servers for their status in the background. Add and Remove load the list, change it and save the
 * whole of it, so a line that Load skips is lost at the next change. A query hands its answer over
 * through a promise, and failures come back as a status text.
 */
#include "game/multiplayer/server_list.h"

#include "engine/app/preferences.h"
#include "engine/base/stopwatch.h"
#include "engine/base/tasks.h"
#include "engine/base/text.h"
#include "engine/net/udp.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr std::string_view PreferenceKey = "serveri";

/// Takes out the two separators of the stored list.
std::string AsField(std::string_view text) {
    return Text::Replace(Text::Replace(text, "|", ""), "\n", "");
}

/// Strangers' datagrams do not count as the reply.
std::optional<std::string> AwaitReply(UdpSocket& socket, Endpoint server, const Stopwatch& waited, int timeoutMs) {
    // The limit runs from the stopwatch's start, so other senders' datagrams cannot stretch the
    // wait: after 1100 of 1500 ms, the next receive gets 400. Rounding up keeps the last fraction
    // of a millisecond from becoming a wait of zero.
    while (waited.Milliseconds() < timeoutMs) {
        const std::optional<Datagram> reply = socket.Receive(std::max(0, CeilToInt(timeoutMs - waited.Milliseconds())));
        if (reply && reply->sender.address == server.address) return reply->text;
    }
    return {};
}

std::string_view StatusText(const HostStatus& host) {
    // The version comes first, so a full server of another version shows the version. After that,
    // 8 players of 8 read as "pun".
    if (!host.versionOk) return "druga verzija igre";
    return host.players < host.max ? "online" : "pun";
}

}  // namespace

std::vector<SavedServer> ServerList::Load() {
    std::vector<SavedServer> servers;
    for (const std::string& line : Text::Split(Preferences::GetText(PreferenceKey), '\n')) {
        // Counts the servers accepted so far, so skipped lines use up no place.
        if (std::ssize(servers) == MostServers) break;
        const std::vector<std::string> fields = Text::Split(line, '|');
        if (fields.size() < 2 || Text::IsBlank(fields[1]) || Text::Length(fields[1]) > LongestAddress) continue;
        servers.push_back({Text::Cut(fields[0], LongestName), fields[1]});
    }
    return servers;
}

void ServerList::Save(const std::vector<SavedServer>& servers) {
    std::string text;
    for (const auto& [name, address] : servers)
        text += fmt::format("{}|{}\n", AsField(name), Text::Trim(AsField(address)));
    Preferences::SetText(PreferenceKey, text);
    Preferences::Flush();
}

bool ServerList::Add(std::string_view name, std::string_view address) {
    const SavedServer added{Text::Cut(Text::Trim(Text::IsBlank(name) ? address : name), LongestName),
                            Text::Trim(address)};
    std::vector<SavedServer> servers = Load();
    // Done before the count, so a server already in a full list can be saved again: 32 less one
    // leaves room. Only the local copy has changed if the list still proves full.
    std::erase_if(servers, [&](const SavedServer& server) { return server.address == added.address; });
    if (std::ssize(servers) >= MostServers) return false;
    servers.push_back(added);
    Save(servers);
    return true;
}

void ServerList::Remove(std::string_view address) {
    std::vector<SavedServer> servers = Load();
    // An exact comparison without trimming, so the address must be given as it is stored.
    std::erase_if(servers, [&](const SavedServer& server) { return server.address == address; });
    Save(servers);
}

ServerQuery ServerList::Query(std::string_view address, int timeoutMs) {
    // Shared with the task, so that the promise outlives this call. The address is copied for the
    // same reason, as the caller's view may be gone when the task runs.
    const auto result = std::make_shared<std::promise<ServerInfo>>();
    ServerQuery query(result->get_future());
    Tasks::RunLong([result, address = std::string(address), timeoutMs] {
        try {
            result->set_value(QueryWorker(address, timeoutMs));
        } catch (const std::exception& error) {
            // An exception has to become a value here, since Result would throw if the promise
            // were dropped without one.
            result->set_value({.address = address, .status = fmt::format("greška: {}", error.what())});
        }
    });
    return query;
}

ServerInfo ServerList::QueryWorker(const std::string& address, int timeoutMs) {
    std::string error;
    const std::optional<Endpoint> server = Net::ParseAddress(address, error);
    if (!server) return {.address = address, .status = error};

    // This status stands for both early returns below: no socket, and no reply in time.
    ServerInfo info{.address = address, .status = "offline (ne odgovara)"};
    std::optional<UdpSocket> socket = UdpSocket::Open(0, error);
    if (!socket) return info;
    // Started before the send, so that the ping covers the whole round trip.
    const Stopwatch waited;
    socket->Send(*server, "INFO?");
    const std::optional<std::string> reply = AwaitReply(*socket, *server, waited, timeoutMs);
    if (!reply) return info;

    info.ping = FloorToInt(waited.Milliseconds());
    const std::optional<HostStatus> host = Wire::ParseHostStatus(Wire::Split(*reply));
    info.online = host.has_value();
    info.status = host ? StatusText(*host) : "nepoznat odgovor";
    // Assigns only the HostStatus part, and so keeps the address, status and ping set above.
    if (host) static_cast<HostStatus&>(info) = *host;
    return info;
}

}  // namespace mt
