#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/concurrent_queue.h"
#include "engine/net/endpoint.h"

namespace mt {

/// The first IPv4 address of a name or of dotted text. It may block for seconds. Empty when there is none; `error`
/// then tells why, unless the name is simply known by other kinds of address.
std::optional<uint32_t> ResolveHost(const std::string& host, std::string& error);

/// The IPv4 addresses of this machine's own name, dotted, without loopback.
std::vector<std::string> OwnAddresses();

/// A UDP socket on all of the machine's addresses. One thread may send while another receives.
class UdpSocket {
public:
    /// Port 0 takes any free one. Empty, with the system's reason in `error`, when the port cannot be had.
    static std::optional<UdpSocket> Open(int port, std::string& error);

    UdpSocket(UdpSocket&&) noexcept;
    ~UdpSocket();

    uint16_t Port() const;
    /// Never blocks. A datagram that cannot go is lost, as any may be.
    void Send(const Endpoint& receiver, std::string_view text);
    /// Empty when nothing came in time.
    std::optional<Datagram> Receive(int timeoutMilliseconds);
    /// Ends a `Receive` that is waiting, and all receiving for good.
    void StopReceiving();

private:
    struct Native;
    explicit UdpSocket(std::unique_ptr<Native> native);

    std::unique_ptr<Native> _native;
};

/// A socket with a thread that keeps what arrives until it is asked for. Datagrams beyond the inbox's room are lost.
class UdpMailbox {
public:
    explicit UdpMailbox(UdpSocket socket);
    ~UdpMailbox();

    void Send(const Endpoint& receiver, std::string_view text) { _socket.Send(receiver, text); }
    /// All that has arrived so far, oldest first.
    std::deque<Datagram> Take() { return _inbox.TakeAll(); }

private:
    /// Seconds of a full server's traffic, so that a slow scene load loses nothing.
    static constexpr size_t InboxRoom = 4096;

    UdpSocket _socket;
    ConcurrentQueue<Datagram> _inbox{InboxRoom};
    std::jthread _receiver;
};

}  // namespace mt
