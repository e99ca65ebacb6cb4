#pragma once

#include <string>
#include <string_view>

#include "engine/net/udp.h"

namespace mt {

/// A bare socket that plays the other end of an online game over loopback.
class Peer {
public:
    /// It talks to the given port, or else to whoever last wrote to it.
    explicit Peer(int otherPort = 0);

    int Port() const { return _socket.Port(); }
    /// As a player would type it.
    std::string Address() const { return "127.0.0.1:" + std::to_string(Port()); }
    void Send(std::string_view text) { _socket.Send(_other, text); }
    /// The next message that is not a ping; empty if none comes.
    std::string Next(int timeoutMilliseconds = 10'000);
    /// Skips to the next message that starts so; empty if none comes.
    std::string Await(std::string_view start);
    /// All that has come so far, pings too, without waiting.
    std::vector<std::string> TakeArrived();

private:
    UdpSocket _socket;
    Endpoint _other;
};

/// A port that was free a moment ago.
inline int FreePort() {
    return Peer().Port();
}

}  // namespace mt
