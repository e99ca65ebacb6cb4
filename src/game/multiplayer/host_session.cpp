#include "game/multiplayer/host_session.h"

#include <fmt/format.h>

namespace mt {
namespace {

constexpr int Nobody = -1;

// The move test. A player who teleports is not relayed until the test has forgotten where he was.
constexpr float FastestMove = 45;
constexpr double ShortestInterval = 0.05;
constexpr double ForgetSeconds = 3;

/// Ids are not used again for as long as the process lives, not even by a later game.
int nextId = HostSession::PlayingHostId + 1;

std::string PlayerMessage(int id, std::string_view name) {
    return fmt::format("PLAYER|{}|{}", id, name);
}

}  // namespace

HostSession::HostSession(Options options, double now) : Session(now), _options(std::move(options)) {
    if (_options.playerName) _players[PlayingHostId] = *_options.playerName;
}

Effects HostSession::Handle(const Datagram& datagram, double now) {
    Wire::Fields fields = Wire::Split(datagram.text);
    const std::string kind = fields[0];
    Client* client = ClientAt(datagram.sender);
    if (client) client->lastSeen = now;

    if (kind == "INFO?") return {Outgoing{{datagram.sender}, Wire::Format(Status())}};
    if (kind == "HELLO") return Greet(fields, datagram.sender, now);
    if (!client) return {};

    // Nobody speaks under another's id.
    if (fields.size() > 1) fields[1] = std::to_string(client->id);
    if (kind == "STATE") return RelayState(*client, fields, now);
    if (kind == "VEH") return RelayVehicle(*client, fields);
    if (kind == "CHAT") return RelayChat(*client, fields);
    Effects effects;
    if (kind == "LEAVE") RemovePeer(client->id, effects);
    return effects;
}

Effects HostSession::Tick(double now) {
    if (!TakeBeat(now)) return {};
    Effects effects{ToPeers("PING")};
    for (const Client& client : std::vector(_clients)) {
        if (now - client.lastSeen > SilenceSeconds) RemovePeer(client.id, effects);
    }
    return effects;
}

Outgoing HostSession::ToPeers(std::string text) const {
    return Broadcast(std::move(text), Nobody);
}

Effects HostSession::Greet(const Wire::Fields& fields, Endpoint sender, double now) {
    const Client* client = ClientAt(sender);
    if (const std::string_view reason = Refusal(fields, client != nullptr); !reason.empty()) {
        return {Outgoing{{sender}, fmt::format("DENY|{}", reason)}};
    }
    if (!client) client = &_clients.emplace_back(Client{nextId++, sender, now});
    const std::string& name = _players[client->id] = Wire::CleanName(fields[2]);

    Effects effects{Outgoing{{sender}, fmt::format("WELCOME|{}", client->id)}};
    for (const auto& [id, known] : _players) effects.emplace_back(Outgoing{{sender}, PlayerMessage(id, known)});
    effects.emplace_back(Broadcast(PlayerMessage(client->id, name), client->id));
    effects.emplace_back(JoinedLine(name));
    effects.emplace_back(ServerLogLine{
        fmt::format("{} je ušao ({}/{}) sa {}", name, _players.size(), _options.maxPlayers, ToString(sender))});
    effects.emplace_back(RosterChanged{});
    return effects;
}

std::string_view HostSession::Refusal(const Wire::Fields& fields, bool isClient) const {
    if (fields.size() < 3 || !Wire::IsOurVersion(fields[1])) return "Različita verzija igre — ažuriraj igru.";
    const bool knowsPassword = _options.password.empty() || (fields.size() > 3 && fields[3] == _options.password);
    if (!knowsPassword) return "Pogrešna lozinka servera.";
    if (!isClient && std::ssize(_players) >= _options.maxPlayers) return "Igra je puna.";
    return {};
}

Effects HostSession::RelayState(Client& client, const Wire::Fields& fields, double now) {
    const std::optional<PlayerState> state = Wire::ParsePlayerState(fields);
    if (!state) return {};
    if (client.lastPos) {
        const double interval = std::max(now - client.lastPos->time, ShortestInterval);
        const auto speed = static_cast<float>(Distance(state->position, client.lastPos->position) / interval);
        if (interval < ForgetSeconds && speed > FastestMove) return {MoveRejected{client.id, speed}};
    }
    client.lastPos = Sighting{state->position, now};
    return {Broadcast(Wire::Join(fields), client.id), *state};
}

Effects HostSession::RelayVehicle(const Client& client, const Wire::Fields& fields) const {
    const std::optional<VehicleState> vehicle = Wire::ParseVehicleState(fields);
    if (!vehicle) return {};
    return {Broadcast(Wire::Join(fields), client.id), *vehicle};
}

Effects HostSession::RelayChat(const Client& client, const Wire::Fields& fields) const {
    if (fields.size() < 3) return {};
    const std::string& name = _players.at(client.id);
    const std::string text = Wire::Shown(fields[2], Wire::LongestChat);
    return {ServerLogLine{fmt::format("chat {}: {}", name, text)},
            Broadcast(Wire::FormatChat(client.id, text), client.id), ChatLine{name, text}};
}

void HostSession::RemovePeer(int id, Effects& effects) {
    const std::string name = _players.extract(id).mapped();
    std::erase_if(_clients, [id](const Client& client) { return client.id == id; });
    effects.emplace_back(
        ServerLogLine{fmt::format("{} je izašao ({}/{})", name, _players.size(), _options.maxPlayers)});
    effects.emplace_back(ToPeers(fmt::format("LEFT|{}", id)));
    effects.emplace_back(LeftLine(name));
    effects.emplace_back(RosterChanged{});
}

HostSession::Client* HostSession::ClientAt(Endpoint endpoint) {
    const auto found = std::ranges::find(_clients, endpoint, &Client::endpoint);
    return found == _clients.end() ? nullptr : &*found;
}

Outgoing HostSession::Broadcast(std::string text, int exceptId) const {
    Outgoing outgoing{.text = std::move(text)};
    for (const Client& client : _clients) {
        if (client.id != exceptId) outgoing.receivers.push_back(client.endpoint);
    }
    return outgoing;
}

HostStatus HostSession::Status() const {
    return {.name = _options.serverName,
            .players = static_cast<int>(_players.size()),
            .max = _options.maxPlayers,
            .password = !_options.password.empty(),
            .dedicated = !_options.playerName};
}

}  // namespace mt
