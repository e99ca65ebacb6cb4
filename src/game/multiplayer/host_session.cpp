#include "game/multiplayer/host_session.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/text.h"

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

/// A hurry is over once nothing of its sender's has been dropped for this long; one that lasts is told of this often.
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

ServerLogLine JumpsLine(int id, std::string_view name, int count, float fastest) {
    const std::string speed = Text::Fixed(fastest, 0);
    if (count == 1) return {fmt::format("odbačen sumnjiv pomak igrača {} ({} m/s)", id, speed)};
    return {fmt::format("odbačeni sumnjivi pomaci igrača {} ({}): {}, najbrži {} m/s", id, name, count, speed)};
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

    if (kind == "INFO?") return Answer(datagram.sender, Wire::Format(Status()), now);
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
    AdmitWaiting(now, effects);
    SendDueRosters(now, effects);
    ForgetAddresses(now);
    if (!TakeBeat(now)) return effects;
    effects.emplace_back(ToPeers("PING"));
    ReportHurries(now, effects);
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
    // A refusal answers a join as a welcome does: one who is turned away hears why, however many wait at his address.
    if (const std::string_view reason = Refusal(fields, client != nullptr); !reason.empty()) {
        return Answer(sender, fmt::format("DENY|{}", reason), now, Errand::Admission);
    }
    // A client that asks again lost its welcome, and only the asker hears of it; its name stays the one that it joined
    // with. Anyone can send in a client's address, so nobody else learns of it.
    if (client) return Welcome(*client, now, Errand::Reply);

    // Newcomers from one address join in turn, in the order that they came.
    Address& address = AddressOf(sender, now);
    Newcomer newcomer{sender, Wire::CleanName(fields[2]), now};
    if (!address.waiting.empty() || !CanAdmit(address, now)) {
        Queue(address, std::move(newcomer));
        return {};
    }
    return Join(newcomer, now);
}

/// One who says hello again while he waits keeps his place; one who finds the queue full is nobody.
void HostSession::Queue(Address& address, Newcomer newcomer) {
    const bool queued = std::ranges::find(address.waiting, newcomer.sender, &Newcomer::sender) != address.waiting.end();
    if (!queued && address.waiting.size() < MostWaiting) address.waiting.push_back(std::move(newcomer));
}

bool HostSession::CanAdmit(const Address& address, double now) {
    return address.joins.CanTake(now) && address.answers.CanTake(now);
}

/// Those who wait at their addresses join in turn, unless the game has filled meanwhile. One who has waited so long
/// that his welcome would come too late has given up.
void HostSession::AdmitWaiting(double now, Effects& effects) {
    for (auto& [key, address] : _addresses) {
        std::erase_if(address.waiting,
                      [now](const Newcomer& newcomer) { return now - newcomer.arrived > LongestWait; });
        if (address.waiting.empty() || !CanAdmit(address, now)) continue;
        const Newcomer newcomer = std::move(address.waiting.front());
        address.waiting.pop_front();
        if (ClientAt(newcomer.sender)) continue;
        Effects admitted = std::ssize(_players) < _options.maxPlayers
                               ? Join(newcomer, now)
                               : Answer(newcomer.sender, "DENY|Igra je puna.", now, Errand::Admission);
        std::ranges::move(admitted, std::back_inserter(effects));
    }
}

Effects HostSession::Join(const Newcomer& newcomer, double now) {
    const Endpoint sender = newcomer.sender;
    const std::string& name = newcomer.name;
    AddressOf(sender, now).joins.Take(now);
    Client* client = &_clients.emplace_back(Client{.id = nextId++, .endpoint = sender, .lastSeen = now});
    _players[client->id] = name;
    Effects effects = Welcome(*client, now, Errand::Admission);
    effects.emplace_back(Broadcast(PlayerMessage(client->id, name), client->id));
    effects.emplace_back(JoinedLine(name));
    effects.emplace_back(ServerLogLine{
        fmt::format("{} je ušao ({}/{}) sa {}", name, _players.size(), _options.maxPlayers, ToString(sender))});
    effects.emplace_back(RosterChanged{});
    return effects;
}

/// The welcome goes at once, at most once a second; the roster that follows it waits while its address has had one in
/// the last second, or may be told nothing more for now.
Effects HostSession::Welcome(Client& client, double now, Errand errand) {
    if (client.lastWelcomed && now - *client.lastWelcomed < GreetAgainSeconds) return {};
    Effects effects = Answer(client.endpoint, fmt::format("WELCOME|{}", client.id), now, errand);
    if (effects.empty()) return {};
    client.lastWelcomed = now;
    client.awaitsRoster = true;
    SendDueRosters(now, effects);
    return effects;
}

void HostSession::SendDueRosters(double now, Effects& effects) {
    for (Client& client : _clients) {
        if (!client.awaitsRoster) continue;
        Address& address = AddressOf(client.endpoint, now);
        const bool rosterDue = !address.lastRoster || now - *address.lastRoster >= GreetAgainSeconds;
        if (!rosterDue || !address.answers.Take(now)) continue;
        address.lastRoster = now;
        client.awaitsRoster = false;
        client.hasHadRoster = true;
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
        if (interval < ForgetSeconds && speed > FastestMove) {
            client.jumps.Note(now);
            client.jumps.fastest = std::max(client.jumps.fastest, speed);
            return {MoveRejected{client.id, speed}};
        }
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
    // The game never sends a blank line, and nobody would read one.
    const std::string text = Wire::Shown(fields[2], Wire::LongestChat);
    if (Text::IsBlank(text)) return {};
    if (!client.chat.Take(now)) {
        client.unsaid.Note(now);
        return {};
    }
    const std::string& name = _players.at(client.id);
    return {ServerLogLine{fmt::format("chat {}: {}", name, text)},
            Broadcast(Wire::FormatChat(client.id, text), client.id), ChatLine{name, text}};
}

/// One line for a hurry, however long it was, so that the log grows no faster than people type.
void HostSession::ReportHurries(double now, Effects& effects) {
    for (Client& client : _clients) ReportHurries(client, now, effects);
}

/// Each hurry that is over, or each there is when no time is given.
void HostSession::ReportHurries(Client& client, std::optional<double> now, Effects& effects) {
    const std::string& name = _players.at(client.id);
    const auto due = [now](const Hurry& hurry) { return hurry.count > 0 && (!now || hurry.IsOver(*now)); };
    if (due(client.unsaid)) {
        effects.emplace_back(UnsaidLine(client.id, name, client.unsaid.count));
        client.unsaid = {};
    }
    if (due(client.jumps)) {
        effects.emplace_back(JumpsLine(client.id, name, client.jumps.count, client.jumps.fastest));
        client.jumps = {};
    }
}

void HostSession::RemovePeer(int id, Effects& effects) {
    if (Client* client = ClientWithId(id)) ReportHurries(*client, std::nullopt, effects);
    const std::string name = _players.extract(id).mapped();
    std::erase_if(_clients, [id](const Client& client) { return client.id == id; });
    effects.emplace_back(
        ServerLogLine{fmt::format("{} je izašao ({}/{})", name, _players.size(), _options.maxPlayers)});
    effects.emplace_back(ToPeers(fmt::format("LEFT|{}", id)));
    effects.emplace_back(LeftLine(name));
    effects.emplace_back(RosterChanged{});
}

Effects HostSession::Answer(Endpoint receiver, std::string text, double now, Errand errand) {
    Address& address = AddressOf(receiver, now);
    if (errand == Errand::Reply && IsAdmitting(receiver.address, address)) return {};
    if (!address.answers.Take(now)) return {};
    return {Outgoing{{receiver}, std::move(text)}};
}

/// While newcomers wait for their welcomes or first rosters, they have the address's allowance to themselves: however
/// fast it asks for the server's status, its newcomers are admitted as fast as when it asks nothing.
bool HostSession::IsAdmitting(uint32_t key, const Address& address) const {
    return !address.waiting.empty() || std::ranges::any_of(_clients, [key](const Client& client) {
        return !client.hasHadRoster && client.endpoint.address == key;
    });
}

HostSession::Address& HostSession::AddressOf(Endpoint endpoint, double now) {
    return _addresses.try_emplace(endpoint.address, now).first->second;
}

/// However many addresses write in, only those that had something lately are remembered.
void HostSession::ForgetAddresses(double now) {
    std::erase_if(_addresses, [now](const auto& entry) {
        const Address& address = entry.second;
        const bool rosterForgotten = !address.lastRoster || now - *address.lastRoster >= GreetAgainSeconds;
        return address.waiting.empty() && rosterForgotten && address.answers.IsFull(now) && address.joins.IsFull(now);
    });
}

void HostSession::Hurry::Note(double now) {
    if (count++ == 0) since = now;
    last = now;
}

bool HostSession::Hurry::IsOver(double now) const {
    return now - last >= HurryOverSeconds || now - since >= LongestUntoldSeconds;
}

HostSession::Allowance::Allowance(Rate rate, double now) : _rate(rate), _credit(rate.atOnce), _time(now) {}

double HostSession::Allowance::Credit(double now) const {
    return std::min(_credit + (now - _time) * _rate.perSecond, _rate.atOnce);
}

bool HostSession::Allowance::Take(double now) {
    _credit = Credit(now);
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
