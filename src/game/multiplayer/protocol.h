#pragma once

// The wire: one UTF-8 text a datagram, its fields joined by "|" with no escaping, the first naming the message.
// Clients talk only to the host, which relays to the others.
//
//   HELLO|2|name|password                          client to host, once
//   WELCOME|id   or   DENY|reason                  the answer
//   PLAYER|id|name     LEFT|id     BYE|1           host to clients
//   PING     PING|id     LEAVE|id                  signs of life, and a client's farewell
//   STATE|id|x|y|z|yaw|movement|speed|vy|attacks   anyone playing, relayed
//   VEH|id|index|x|y|z|yaw                         a driver, relayed
//   CHAT|id|text                                   anyone playing, relayed
//   INFO?    INFO|name|players|max|password|2|dedicated

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace mt {

struct PlayerState {
    int id = 0;
    Vec3 position;
    float yaw = 0;
    std::string movement = "idle";  ///< The player's `animState`, or "drive".
    float speed = 0;
    float verticalSpeed = 0;
    int attacks = 0;  ///< Counts up, so that a lost datagram loses no swing.
};

struct VehicleState {
    int driver = 0;
    int index = 0;
    Vec3 position;
    float yaw = 0;
};

/// What a host tells anyone who asks.
struct HostStatus {
    std::string name;
    int players = 0;
    int max = 0;
    bool password = false;
    bool dedicated = false;
    bool versionOk = true;
};

namespace Wire {

inline constexpr int Version = 2;
inline constexpr int LongestName = 16;
inline constexpr int LongestServerName = 32;
inline constexpr int LongestChat = 140;
/// The most that a dedicated server holds, and so the most that any game keeps.
inline constexpr int MostPlayers = 64;

using Fields = std::vector<std::string>;

/// Never empty.
Fields Split(std::string_view text);
std::string Join(const Fields& fields);
bool IsOurVersion(std::string_view field);

std::string Format(const PlayerState& state);
std::string Format(const VehicleState& state);
std::string Format(const HostStatus& status);
std::string FormatChat(int id, std::string_view text);

// These give nothing when a field is missing or is no number, or a real is not finite or far beyond the world.
// A state's id is only as good as its sender: it is 0 when it does not parse, and the host puts its own in.

std::optional<int> ParseId(const Fields& fields);
std::optional<PlayerState> ParsePlayerState(const Fields& fields);
std::optional<VehicleState> ParseVehicleState(const Fields& fields);
std::optional<HostStatus> ParseHostStatus(const Fields& fields);

/// A peer's text, fit to show and to log.
std::string Shown(std::string_view field, int longest);
/// A typed text, fit to be a field: no "|", trimmed, cut.
std::string CleanText(std::string_view text, int longest);
/// The same for a player's name, which is never empty.
std::string CleanName(std::string_view name);
/// Chat keeps its bars, as slashes.
std::string CleanChat(std::string_view text);
/// A password as the host keeps it: each character that a text field turns into a plain space turned so, as the
/// player's field does, then trimmed, then without "|". Empty means none. A player who types the same sends the same.
std::string HostPassword(std::string_view password);
/// A password as a joining game sends it: as the player typed it, but for its bars, which the wire cannot carry.
std::string SentPassword(std::string_view typed);

}  // namespace Wire
}  // namespace mt
