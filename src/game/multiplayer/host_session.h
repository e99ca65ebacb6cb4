#pragma once

#include "game/multiplayer/session.h"

namespace mt {

/// The host's rules: who may join, what is relayed to whom, and who has gone.
class HostSession final : public Session {
public:
    static constexpr int PlayingHostId = 1;

    struct Options {
        std::string serverName;
        std::string password;
        int maxPlayers = 8;
        std::optional<std::string> playerName;  ///< None on a dedicated server.
    };

    HostSession(Options options, double now);

    Effects Handle(const Datagram& datagram, double now) override;
    Effects Tick(double now) override;
    Outgoing ToPeers(std::string text) const override;
    Outgoing Farewell() const override { return ToPeers("BYE|1"); }

private:
    struct Sighting {
        Vec3 position;
        double time;
    };
    /// Lets one kind of a client's messages through at no more than twice the rate at which a game sends them, and a
    /// few more for those that the network delivers in a bunch. What comes faster is not relayed.
    class Allowance {
    public:
        explicit Allowance(double now);
        bool Take(double now);

    private:
        double _credit;
        double _time;
    };
    struct Client {
        int id;
        Endpoint endpoint;
        double lastSeen;
        double lastGreeted = lastSeen;
        std::optional<Sighting> lastPos = {};  ///< The last position that passed the move test.
        Allowance states{lastSeen};
        Allowance vehicles{lastSeen};
    };

    Effects Greet(const Wire::Fields& fields, Endpoint sender, double now);
    Effects Roster(const Client& client) const;
    std::string_view Refusal(const Wire::Fields& fields, bool isClient) const;
    Effects RelayState(Client& client, const Wire::Fields& fields, double now);
    Effects RelayVehicle(Client& client, const Wire::Fields& fields, double now);
    Effects RelayChat(const Client& client, const Wire::Fields& fields) const;
    void RemovePeer(int id, Effects& effects);

    Client* ClientAt(Endpoint endpoint);
    Outgoing Broadcast(std::string text, int exceptId) const;
    HostStatus Status() const;

    Options _options;
    std::vector<Client> _clients;
};

}  // namespace mt
