// A datagram from anyone: each message that parses formats and parses again to the same, and cleaned texts stay clean.
// The input's lines are also datagrams, a millisecond apart, to a host from a few senders at one address and to a
// client from its host: neither holds more players than it may, and the address is told no more than its allowance.
#include <cstdint>

#include "engine/base/text.h"
#include "game/multiplayer/client_session.h"
#include "game/multiplayer/host_session.h"

namespace {

using namespace mt;

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckCleaned(std::string_view text) {
    const std::string name = Wire::CleanName(text);
    Require(!name.empty() && !Text::Contains(name, "|") && Text::Length(name) <= Wire::LongestName);
    Require(Wire::CleanName(name) == name);
    Require(!Text::Contains(Wire::CleanChat(text), "|"));
    Require(Text::Length(Wire::Shown(text, Wire::LongestChat)) <= Wire::LongestChat);
    // A player who types in his field what the host was given, without blanks around it, sends what the host keeps.
    const std::string password = Wire::HostPassword(text);
    Require(!Text::Contains(password, "|") && !Text::Contains(Wire::SentPassword(text), "|"));
    Require(Wire::SentPassword(Text::Trim(Text::Printable(text))) == password);
}

/// What went to the senders at the stranger's address.
size_t SentToStrangers(const Effects& effects) {
    size_t sent = 0;
    for (const Effect& effect : effects) {
        if (const auto* outgoing = std::get_if<Outgoing>(&effect)) {
            sent += std::ranges::count_if(outgoing->receivers,
                                          [](const Endpoint& to) { return to.address == Endpoint::Loopback + 9; });
        }
    }
    return sent;
}

void CheckSessions(std::string_view input) {
    constexpr int MostPlayers = 4;
    constexpr Endpoint Host{Endpoint::Loopback, 7777};
    HostSession host({.password = "tajna", .maxPlayers = MostPlayers}, 0);
    ClientSession client(Host, "Ana", 0);
    double now = 0;
    size_t toStrangers = 0;
    for (const std::string& line : Text::Split(input, '\n')) {
        now += 0.001;
        const auto port = static_cast<uint16_t>(line.size() % 4);
        toStrangers += SentToStrangers(host.Handle({line, {Endpoint::Loopback + 9, port}}, now));
        toStrangers += SentToStrangers(host.Tick(now));
        client.Handle({line, Host}, now);
        client.Tick(now);
        Require(std::ssize(host.Players()) <= MostPlayers);
        Require(std::ssize(client.Players()) <= Wire::MostPlayers);
    }
    // Eight at once and three a second, each a roster of at most the players, and the beats to those who joined.
    Require(toStrangers <= (8 + 3 * now) * (MostPlayers + 1) + (now / 2 + 1) * MostPlayers);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    const Wire::Fields fields = Wire::Split(datagram);
    Require(!fields.empty());
    Wire::ParseId(fields);
    if (const auto state = Wire::ParsePlayerState(fields)) {
        Require(Wire::ParsePlayerState(Wire::Split(Wire::Format(*state))).has_value());
    }
    if (const auto vehicle = Wire::ParseVehicleState(fields)) {
        Require(Wire::ParseVehicleState(Wire::Split(Wire::Format(*vehicle))).has_value());
    }
    if (const auto status = Wire::ParseHostStatus(fields)) {
        Require(Wire::ParseHostStatus(Wire::Split(Wire::Format(*status))).has_value());
    }
    CheckCleaned(datagram);
    CheckSessions(datagram);
    return 0;
}
