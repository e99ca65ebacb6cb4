/*
 * Keeps a client's roster from the host's datagrams and turns them, and the passing of time, into
 * effects that the caller carries out. Handle settles refusals and goodbyes itself and hands
 * messages about a player to HandleAbout. The first welcome sets `_id`, which switches Tick from
 * the join deadline to pings and the watch for silence.
 */
#include "game/multiplayer/client_session.h"

#include <fmt/format.h>

namespace mt {
namespace {

constexpr double JoinSeconds = 10;

template <class State>
Effects IfParsed(const std::optional<State>& state) {
    // A message that does not parse is dropped whole, without an effect.
    return state ? Effects{*state} : Effects{};
}

}  // namespace

ClientSession::ClientSession(Endpoint server, std::string name, double now)
    : Session(now), _server(server), _name(std::move(name)), _joinDeadline(now + JoinSeconds), _serverSeen(now) {}

// The host reads the name from field 2 and the password from field 3, so the order counts.
Outgoing ClientSession::Hello(std::string_view password) const {
    return ToPeers(fmt::format("HELLO|{}|{}|{}", Wire::Version, _name, Wire::SentPassword(password)));
}

Effects ClientSession::Handle(const Datagram& datagram, double now) {
    // Any port will do: a router on the way may answer from another.
    if (datagram.sender.address != _server.address) return {};
    // Set before the text is read, so the host's bare PING, which has no effect of its own, still
    // proves that it is there.
    _serverSeen = now;

    const Wire::Fields fields = Wire::Split(datagram.text);
    if (fields[0] == "BYE") return {HostGone{}};
    if (fields[0] == "DENY")
        return {JoinFailed{fields.size() > 1 ? Wire::Shown(fields[1], Wire::LongestChat) : "Odbijeno."}};
    const std::optional<int> id = Wire::ParseId(fields);
    return id ? HandleAbout(*id, fields) : Effects{};
}

Effects ClientSession::Tick(double now) {
    if (!_id) {
        // For a session made at 100, Tick fails from just after 110. Nothing records the failure,
        // so each later call returns it again.
        if (now <= _joinDeadline) return {};
        return {JoinFailed{"Domaćin ne odgovara (isteklo vrijeme). Provjeri IP adresu, port 7777 i firewall."}};
    }
    if (!TakeBeat(now)) return {};
    // Any datagram from a client renews its `lastSeen` at the host, so this keeps an idle player
    // from being removed.
    Effects effects{ToPeers(fmt::format("PING|{}", *_id))};
    if (now - _serverSeen > SilenceSeconds) effects.emplace_back(HostGone{});
    return effects;
}

Outgoing ClientSession::Farewell() const {
    return _id ? ToPeers(fmt::format("LEAVE|{}", *_id)) : Outgoing{};
}

Effects ClientSession::HandleAbout(int id, const Wire::Fields& fields) {
    const std::string& kind = fields[0];
    if (kind == "WELCOME") return Welcome(id);
    if (kind == "LEFT") return RemovePlayer(id);
    // Until the welcome `_id` is empty and differs from every id, so states pass; afterwards our
    // own are dropped.
    if (kind == "STATE" && id != _id) return IfParsed(Wire::ParsePlayerState(fields));
    if (kind == "VEH" && id != _id) return IfParsed(Wire::ParseVehicleState(fields));
    if (fields.size() < 3) return {};
    if (kind == "PLAYER") return AddPlayer(id, Wire::Shown(fields[2], Wire::LongestName));
    // Checked first because `operator[]` would add a nameless player for an unknown id.
    if (kind == "CHAT" && _players.contains(id))
        return {ChatLine{_players[id], Wire::Shown(fields[2], Wire::LongestChat)}};
    return {};
}

/// Only the first welcome counts: the host sends one, and later ones would each add us again under another id.
Effects ClientSession::Welcome(int id) {
    if (_id) return {};
    _id = id;
    _players[id] = _name;
    return {Welcomed{id}, RosterChanged{}};
}

/// A host that tells of more players than a server can hold is not believed about the rest.
Effects ClientSession::AddPlayer(int id, std::string name) {
    if (!_players.contains(id) && std::ssize(_players) >= Wire::MostPlayers) return {};
    const bool isNew = _players.insert_or_assign(id, std::move(name)).second;
    // The host's roster names us too. Welcome has already entered our id, so that only updates the
    // name and announces nobody.
    if (isNew && id != _id) return {JoinedLine(_players[id]), RosterChanged{}};
    return {RosterChanged{}};
}

Effects ClientSession::RemovePlayer(int id) {
    // The extracted node keeps the name for the farewell line; an unknown or repeated id gives an
    // empty one.
    const auto player = _players.extract(id);
    if (!player) return {};
    return {LeftLine(player.mapped()), RosterChanged{}};
}

}  // namespace mt
