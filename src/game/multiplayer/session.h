#pragma once

// A session is one side's rules of an online game. It knows no socket, no scene and no clock: it is told what arrived
// and when, and answers with what to send and what to tell the game.

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/endpoint.h"
#include "game/multiplayer/protocol.h"

namespace mt {

/// Everyone in the game: id to name.
using Roster = std::map<int, std::string>;

struct Outgoing {
    std::vector<Endpoint> receivers;
    std::string text;
};

struct ChatLine {
    std::string name;  ///< Empty for the game's own lines.
    std::string text;
};
struct RosterChanged {};
struct Welcomed {
    int id;
};
struct JoinFailed {
    std::string reason;
};
struct HostGone {};
struct MoveRejected {
    int id;
    float speed;
};
struct ServerLogLine {
    std::string text;
};

using Effect = std::variant<Outgoing, ChatLine, RosterChanged, Welcomed, JoinFailed, HostGone, MoveRejected,
                            ServerLogLine, PlayerState, VehicleState>;
/// To be carried out in order.
using Effects = std::vector<Effect>;

class Session {
public:
    /// Both sides show a sign of life this often, and give up on a peer that is silent for so long.
    static constexpr double BeatSeconds = 2;
    static constexpr double SilenceSeconds = 10;

    virtual ~Session() = default;

    virtual Effects Handle(const Datagram& datagram, double now) = 0;
    /// Once a frame, after that frame's datagrams.
    virtual Effects Tick(double now) = 0;
    /// One of our own messages, addressed to everyone whom we talk to.
    virtual Outgoing ToPeers(std::string text) const = 0;
    virtual Outgoing Farewell() const = 0;

    const Roster& Players() const { return _players; }

protected:
    explicit Session(double now) : _lastBeat(now) {}

    bool TakeBeat(double now) {
        const bool due = now - _lastBeat > BeatSeconds;
        if (due) _lastBeat = now;
        return due;
    }

    static ChatLine JoinedLine(const std::string& name) { return {"", name + " je u igri."}; }
    static ChatLine LeftLine(const std::string& name) { return {"", name + " je napustio igru."}; }

    Roster _players;

private:
    double _lastBeat;
};

}  // namespace mt
