/*
 * Exchanges text messages over a UDP socket and answers whoever wrote last. Next sets that address
 * for Send and skips pings; Await repeats Next, while TakeArrived empties the queue and leaves the
 * address alone.
 */
#include "support/peer.h"

#include "engine/base/stopwatch.h"

namespace mt {
namespace {

UdpSocket OpenAnyPort() {
    std::string error;
    // Port 0 lets the system choose a free one; a failure to open throws here.
    return UdpSocket::Open(0, error).value();
}

}  // namespace

Peer::Peer(int otherPort) : _socket(OpenAnyPort()), _other{Endpoint::Loopback, static_cast<uint16_t>(otherPort)} {}

std::string Peer::Next(int timeoutMilliseconds) {
    for (const Stopwatch waited; waited.Milliseconds() < timeoutMilliseconds;) {
        const std::optional<Datagram> datagram = _socket.Receive(timeoutMilliseconds);
        if (!datagram || datagram->text.starts_with("PING")) continue;
        _other = datagram->sender;
        return datagram->text;
    }
    return {};
}

std::string Peer::Await(std::string_view start) {
    std::string text = Next();
    while (!text.empty() && !text.starts_with(start)) text = Next();
    return text;
}

std::vector<std::string> Peer::TakeArrived() {
    std::vector<std::string> texts;
    while (std::optional<Datagram> datagram = _socket.Receive(0)) texts.push_back(std::move(datagram->text));
    return texts;
}

}  // namespace mt
