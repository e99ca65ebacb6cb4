#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/net/endpoint.h"
#include "game/multiplayer/protocol.h"

namespace mt {

/// Online play, as the rest of the game sees it. One process is the host, playing or dedicated, and the others are
/// its clients; only presence, poses and chat travel. A game outlives scene loads. Events come on the main thread,
/// and an operation that returns an error text returns an empty one on success.
class Net {
public:
    static constexpr int DefaultPort = 7777;
    static constexpr std::string_view DefaultServerName = "Morvena Trusa server";

    // Only `Net` writes these.

    static inline bool Active = false;  ///< Hosting, joining or joined.
    static inline bool IsHost = false;
    static inline bool Connected = false;  ///< Hosting, or welcomed by the host.
    static inline bool Dedicated = false;
    static inline int Port = DefaultPort;
    static inline int MaxPlayers = 8;
    static inline std::string ServerName = "Morvena Trusa";
    static inline std::string ServerPassword;
    static inline int RejectedMoves = 0;
    static inline int MyId = 0;  ///< 1 for a playing host, 0 for a dedicated one.
    static inline std::string MyName = "Zirko";
    static inline std::map<int, std::string> Players;  ///< A dedicated server is not among them.

    static inline Event<const PlayerState&> StateReceived;
    static inline Event<const VehicleState&> VehicleReceived;
    static inline Event<> PlayersChanged;
    /// The sender's name, empty for the game's own lines, and the text.
    static inline Event<const std::string&, const std::string&> ChatReceived;
    static inline Event<> ConnectionOk;
    static inline Event<const std::string&> ConnectionFailed;
    static inline Event<> ServerClosed;

    // Each of these first leaves the game that is running.

    static std::string Host(std::string_view name, int port = DefaultPort, std::string_view password = {},
                            std::string_view serverName = {});
    static std::string HostDedicated(std::string_view serverName, int port, std::string_view password, int maxPlayers);
    /// The outcome comes later, as `ConnectionOk` or `ConnectionFailed`.
    static std::string Join(std::string_view name, std::string_view address, std::string_view password = {});
    /// Says goodbye and raises no event.
    static void Leave();

    /// These two send under our own id, whatever the state holds.
    static void SendState(PlayerState state);
    static void SendVehicle(int index, Vec3 position, float yaw);
    static void SendChat(std::string_view text);

    /// What a host opens and holds when asked for a port or a player limit that it cannot take as it is.
    static int PortFor(int asked) { return asked > 0 ? asked : DefaultPort; }
    static int PlayerLimitFor(int asked) { return Clamp(asked, 1, Wire::MostPlayers); }

    /// Reads "host" or "host:port" and looks the host up, which may block. Safe on any thread.
    static std::optional<Endpoint> ParseAddress(std::string_view address, std::string& error);
    static std::vector<std::string> LocalAddresses();
};

}  // namespace mt
