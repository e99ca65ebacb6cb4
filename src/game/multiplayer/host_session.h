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
    struct Rate {
        double perSecond;
        double atOnce;  ///< For those that the network delivers in a bunch, or that a person types in a hurry.
    };
    /// Lets one kind of a client's messages through at a rate. What comes faster is not relayed.
    class Allowance {
    public:
        Allowance(Rate rate, double now);
        bool Take(double now);

    private:
        Rate _rate;
        double _credit;
        double _time;
    };
    /// Twice the rate at which a game sends its state, and its vehicle's while it drives.
    static constexpr Rate RelayRate{.perSecond = 30, .atOnce = 8};
    /// About as fast as a person types.
    static constexpr Rate ChatRate{.perSecond = 1, .atOnce = 5};

    /// Chat lines that came too fast, told to the log once the hurry is over.
    struct Unsaid {
        int count = 0;
        double since = 0;
        double last = 0;
    };
    struct Client {
        int id;
        Endpoint endpoint;
        double lastSeen;
        std::optional<double> lastWelcomed = {};
        bool awaitsRoster = false;
        std::optional<Sighting> lastPos = {};  ///< The last position that passed the move test.
        Allowance states{RelayRate, lastSeen};
        Allowance vehicles{RelayRate, lastSeen};
        Allowance chat{ChatRate, lastSeen};
        Unsaid unsaid = {};
    };

    Effects Greet(const Wire::Fields& fields, Endpoint sender, double now);
    Effects Welcome(Client& client, double now);
    void SendDueRosters(double now, Effects& effects);
    void ReportUnsaid(double now, Effects& effects);
    std::string_view Refusal(const Wire::Fields& fields, bool isClient) const;
    Effects RelayState(Client& client, const Wire::Fields& fields, double now);
    Effects RelayVehicle(Client& client, const Wire::Fields& fields, double now);
    Effects RelayChat(Client& client, const Wire::Fields& fields, double now);
    void RemovePeer(int id, Effects& effects);

    Client* ClientAt(Endpoint endpoint);
    Client* ClientWithId(int id);
    Outgoing Broadcast(std::string text, int exceptId) const;
    HostStatus Status() const;

    Options _options;
    std::vector<Client> _clients;
    /// By address, when the last roster went there. Anyone can send in another's address, from any port.
    std::map<uint32_t, double> _rostersSent;
};

}  // namespace mt
