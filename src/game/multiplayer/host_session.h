#pragma once

#include <deque>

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
    /// Lets one kind of a sender's messages through at a rate. What comes faster is not relayed or answered.
    class Allowance {
    public:
        Allowance(Rate rate, double now);
        bool CanTake(double now) const { return Credit(now) >= 1; }
        bool Take(double now);
        /// As good as new: forgetting it changes nothing.
        bool IsFull(double now) const { return Credit(now) >= _rate.atOnce; }

    private:
        double Credit(double now) const;

        Rate _rate;
        double _credit;
        double _time;
    };
    /// Twice the rate at which a game sends its state, and its vehicle's while it drives.
    static constexpr Rate RelayRate{.perSecond = 30, .atOnce = 8};
    /// About as fast as a person types.
    static constexpr Rate ChatRate{.perSecond = 1, .atOnce = 5};
    /// What an address is told without having joined: status, refusals, welcomes and rosters together. Enough for a
    /// server list that asks and a player who then joins, all at once.
    static constexpr Rate AnswerRate{.perSecond = 3, .atOnce = 8};
    /// People behind one router join one after another.
    static constexpr Rate JoinRate{.perSecond = 1, .atOnce = 1};
    /// Those who say hello at once from one address wait for their turns, a second each, in a queue this long. A game
    /// that joins waits 10 s for its welcome: each is welcomed within this many seconds, or not at all.
    static constexpr size_t MostWaiting = 8;
    static constexpr double LongestWait = 8.5;

    /// What a sender did that the log would have told too often: told once the hurry is over, in one line.
    struct Hurry {
        int count = 0;
        double since = 0;
        double last = 0;
        float fastest = 0;  ///< Of the moves that were rejected.

        void Note(double now);
        bool IsOver(double now) const;
    };
    struct Client {
        int id;
        Endpoint endpoint;
        double lastSeen;
        std::optional<double> lastWelcomed = {};
        bool awaitsRoster = false;
        bool hasHadRoster = false;             ///< Until then, it is still being admitted.
        std::optional<Sighting> lastPos = {};  ///< The last position that passed the move test.
        Allowance states{RelayRate, lastSeen};
        Allowance vehicles{RelayRate, lastSeen};
        Allowance chat{ChatRate, lastSeen};
        Hurry unsaid = {};
        Hurry jumps = {};
    };
    struct Newcomer {
        Endpoint sender;
        std::string name;  ///< Cleaned.
        double arrived;
    };
    /// What one address has had from us. Anyone can send in another's address, from any port.
    struct Address {
        explicit Address(double now) : answers(AnswerRate, now), joins(JoinRate, now) {}

        Allowance answers;
        Allowance joins;
        std::optional<double> lastRoster;
        std::deque<Newcomer> waiting;  ///< Came while another had just joined from here, in the order they came.
    };
    /// Who gets an answer from an address's allowance first.
    enum class Errand {
        Admission,  ///< A newcomer's welcome and roster, or why he is refused, at once or after his wait.
        Reply,      ///< Status and welcomes again: these give way while the address has newcomers to admit.
    };

    Effects Greet(const Wire::Fields& fields, Endpoint sender, double now);
    Effects Join(const Newcomer& newcomer, double now);
    static void Queue(Address& address, Newcomer newcomer);
    static bool CanAdmit(const Address& address, double now);
    void AdmitWaiting(double now, Effects& effects);
    Effects Welcome(Client& client, double now, Errand errand);
    void SendDueRosters(double now, Effects& effects);
    void ReportHurries(double now, Effects& effects);
    void ReportHurries(Client& client, std::optional<double> now, Effects& effects);
    std::string_view Refusal(const Wire::Fields& fields, bool isClient) const;
    Effects Answer(Endpoint receiver, std::string text, double now, Errand errand = Errand::Reply);
    bool IsAdmitting(uint32_t key, const Address& address) const;
    Address& AddressOf(Endpoint endpoint, double now);
    void ForgetAddresses(double now);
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
    /// Only those that differ from new ones.
    std::map<uint32_t, Address> _addresses;
};

}  // namespace mt
