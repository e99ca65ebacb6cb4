#include "game/multiplayer/host_session.h"

#include <fmt/format.h>

namespace mt {
namespace {

constexpr int Nobody = -1;

// The move test. A player who teleports is not relayed until the test has forgotten where he was.
constexpr float FastestMove = 45;
constexpr double ShortestInterval = 0.05;
constexpr double ForgetSeconds = 3;

/// A client whose welcome was lost is welcomed again no more often than this, and an address gets a roster no more
/// often than this, however many senders there are at it.
constexpr double GreetAgainSeconds = 1;

/// A hurry of chat is over once nothing of its sender's has been dropped for this long; one that lasts is told of
/// this often.
constexpr double HurryOverSeconds = 1;
constexpr double LongestUntoldSeconds = 60;

/// Ids are not used again for as long as the process lives, not even by a later game.
int nextId = HostSession::PlayingHostId + 1;

std::string PlayerMessage(int id, std::string_view name) {
    return fmt::format("PLAYER|{}|{}", id, name);
}

ServerLogLine UnsaidLine(int id, std::string_view name, int count) {
    return {fmt::format("odbačene poruke igrača {} ({}) u chatu: {}, šalje ih prebrzo", id, name, count)};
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
    if (kind == "VEH") return RelayVehicle(*client, fields, now);
    if (kind == "CHAT") return RelayChat(*client, fields, now);
    Effects effects;
    if (kind == "LEAVE") RemovePeer(client->id, effects);
    return effects;
}

Effects HostSession::Tick(double now) {
    Effects effects;
    SendDueRosters(now, effects);
    if (!TakeBeat(now)) return effects;
    effects.emplace_back(ToPeers("PING"));
    ReportUnsaid(now, effects);
    for (const Client& client : std::vector(_clients)) {
        if (now - client.lastSeen > SilenceSeconds) RemovePeer(client.id, effects);
    }
    return effects;
}

Outgoing HostSession::ToPeers(std::string text) const {
    return Broadcast(std::move(text), Nobody);
}

Effects HostSession::Greet(const Wire::Fields& fields, Endpoint sender, double now) {
    Client* client = ClientAt(sender);
    if (const std::string_view reason = Refusal(fields, client != nullptr); !reason.empty()) {
        return {Outgoing{{sender}, fmt::format("DENY|{}", reason)}};
    }
    // A client that asks again lost its welcome, and only the asker hears of it; its name stays the one that it joined
    // with. Anyone can send in a client's address, so nobody else learns of it.
    if (client) return Welcome(*client, now);

    client = &_clients.emplace_back(Client{.id = nextId++, .endpoint = sender, .lastSeen = now});
    const std::string name = Wire::CleanName(fields[2]);
    _players[client->id] = name;
    Effects effects = Welcome(*client, now);
    effects.emplace_back(Broadcast(PlayerMessage(client->id, name), client->id));
    effects.emplace_back(JoinedLine(name));
    effects.emplace_back(ServerLogLine{
        fmt::format("{} je ušao ({}/{}) sa {}", name, _players.size(), _options.maxPlayers, ToString(sender))});
    effects.emplace_back(RosterChanged{});
    return effects;
}

/// The welcome goes at once, at most once a second; the roster that follows it waits while its address has had one in
/// the last second.
Effects HostSession::Welcome(Client& client, double now) {
    if (client.lastWelcomed && now - *client.lastWelcomed < GreetAgainSeconds) return {};
    client.lastWelcomed = now;
    client.awaitsRoster = true;
    Effects effects{Outgoing{{client.endpoint}, fmt::format("WELCOME|{}", client.id)}};
    SendDueRosters(now, effects);
    return effects;
}

void HostSession::SendDueRosters(double now, Effects& effects) {
    std::erase_if(_rostersSent, [now](const auto& sent) { return now - sent.second >= GreetAgainSeconds; });
    for (Client& client : _clients) {
        if (!client.awaitsRoster || !_rostersSent.try_emplace(client.endpoint.address, now).second) continue;
        client.awaitsRoster = false;
        for (const auto& [id, known] : _players)
            effects.emplace_back(Outgoing{{client.endpoint}, PlayerMessage(id, known)});
    }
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
    if (!state || !client.states.Take(now)) return {};
    if (client.lastPos) {
        const double interval = std::max(now - client.lastPos->time, ShortestInterval);
        const auto speed = static_cast<float>(Distance(state->position, client.lastPos->position) / interval);
        if (interval < ForgetSeconds && speed > FastestMove) return {MoveRejected{client.id, speed}};
    }
    client.lastPos = Sighting{state->position, now};
    // The fields as they were read, and no others: what a peer sent beside them goes no further.
    return {Broadcast(Wire::Format(*state), client.id), *state};
}

Effects HostSession::RelayVehicle(Client& client, const Wire::Fields& fields, double now) {
    const std::optional<VehicleState> vehicle = Wire::ParseVehicleState(fields);
    if (!vehicle || !client.vehicles.Take(now)) return {};
    return {Broadcast(Wire::Format(*vehicle), client.id), *vehicle};
}

Effects HostSession::RelayChat(Client& client, const Wire::Fields& fields, double now) {
    if (fields.size() < 3) return {};
    if (!client.chat.Take(now)) {
        Unsaid& unsaid = client.unsaid;
        if (unsaid.count++ == 0) unsaid.since = now;
        unsaid.last = now;
        return {};
    }
    const std::string& name = _players.at(client.id);
    const std::string text = Wire::Shown(fields[2], Wire::LongestChat);
    return {ServerLogLine{fmt::format("chat {}: {}", name, text)},
            Broadcast(Wire::FormatChat(client.id, text), client.id), ChatLine{name, text}};
}

/// One line for a hurry, however long it was, so that the log grows no faster than people type.
void HostSession::ReportUnsaid(double now, Effects& effects) {
    for (Client& client : _clients) {
        Unsaid& unsaid = client.unsaid;
        const bool over = now - unsaid.last >= HurryOverSeconds || now - unsaid.since >= LongestUntoldSeconds;
        if (unsaid.count == 0 || !over) continue;
        effects.emplace_back(UnsaidLine(client.id, _players.at(client.id), unsaid.count));
        unsaid = {};
    }
}

void HostSession::RemovePeer(int id, Effects& effects) {
    const std::string name = _players.extract(id).mapped();
    if (Client* client = ClientWithId(id); client && client->unsaid.count > 0) {
        effects.emplace_back(UnsaidLine(id, name, client->unsaid.count));
    }
    std::erase_if(_clients, [id](const Client& client) { return client.id == id; });
    effects.emplace_back(
        ServerLogLine{fmt::format("{} je izašao ({}/{})", name, _players.size(), _options.maxPlayers)});
    effects.emplace_back(ToPeers(fmt::format("LEFT|{}", id)));
    effects.emplace_back(LeftLine(name));
    effects.emplace_back(RosterChanged{});
}

HostSession::Allowance::Allowance(Rate rate, double now) : _rate(rate), _credit(rate.atOnce), _time(now) {}

bool HostSession::Allowance::Take(double now) {
    _credit = std::min(_credit + (now - _time) * _rate.perSecond, _rate.atOnce);
    _time = now;
    if (_credit < 1) return false;
    _credit -= 1;
    return true;
}

HostSession::Client* HostSession::ClientAt(Endpoint endpoint) {
    const auto found = std::ranges::find(_clients, endpoint, &Client::endpoint);
    return found == _clients.end() ? nullptr : &*found;
}

HostSession::Client* HostSession::ClientWithId(int id) {
    const auto found = std::ranges::find(_clients, id, &Client::id);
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
