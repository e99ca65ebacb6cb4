/*
 * Sends and receives IPv4 datagrams through Asio and looks up host names. `Open` yields a bound,
 * non-blocking socket, and `Receive` waits on it in `poll`. The mailbox's thread repeats that wait
 * and pushes what comes into the inbox, which `Take` empties. A failed send is dropped without a
 * word.
 */
#include "engine/net/udp.h"

#include <fmt/format.h>
#include <poll.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/udp.hpp>
#include <limits>

namespace mt {
namespace {

using Udp = asio::ip::udp;

/// The rest of a longer datagram is cut off. With the inbox's room this bounds what a flood can take of memory.
constexpr size_t LongestDatagram = 4096;
constexpr int SocketBufferBytes = 1 << 20;
/// How late the receiving thread may notice its end, where stopping the socket does not wake it.
constexpr int ReceiverWakeMilliseconds = 1000;

// A failed lookup gives an empty range, so the loop adds nothing and `error` tells why. A name
// with only IPv6 addresses also ends up empty, but without an error.
std::vector<asio::ip::address_v4> Resolve(const std::string& host, asio::error_code& error) {
    asio::io_context context;
    std::vector<asio::ip::address_v4> addresses;
    for (const auto& entry : Udp::resolver(context).resolve(host, "", Udp::resolver::flags{}, error)) {
        const asio::ip::address address = entry.endpoint().address();
        if (address.is_v4()) addresses.push_back(address.to_v4());
    }
    return addresses;
}

}  // namespace

std::string ToString(const Endpoint& endpoint) {
    return fmt::format("{}:{}", asio::ip::address_v4(endpoint.address).to_string(), endpoint.port);
}

std::optional<uint32_t> ResolveHost(const std::string& host, std::string& error) {
    asio::error_code failure;
    const auto addresses = Resolve(host, failure);
    error = failure ? failure.message() : "";
    if (addresses.empty()) return {};
    return addresses.front().to_uint();
}

std::vector<std::string> OwnAddresses() {
    asio::error_code ignored;
    std::vector<std::string> dotted;
    for (const auto& address : Resolve(asio::ip::host_name(ignored), ignored)) {
        if (!address.is_loopback()) dotted.push_back(address.to_string());
    }
    return dotted;
}

// The socket is built on the context, so the context must be declared first and is destroyed last.
// Being held by pointer, both stay in place when a `UdpSocket` is moved.
struct UdpSocket::Native {
    asio::io_context context;
    Udp::socket socket{context};
};

std::optional<UdpSocket> UdpSocket::Open(int port, std::string& error) {
    auto native = std::make_unique<Native>();
    Udp::socket& socket = native->socket;
    asio::error_code failure;
    // Must come before the cast below, which would turn 65536 into 0 and so bind any free port.
    if (port < 0 || port > std::numeric_limits<uint16_t>::max()) failure = asio::error::invalid_argument;
    if (!failure) socket.open(Udp::v4(), failure);
    if (!failure) socket.bind({Udp::v4(), static_cast<uint16_t>(port)}, failure);
    // With a full send buffer `Send` then fails at once, and `Receive` cannot hang if the datagram
    // that `poll` announced is gone by the time it reads.
    if (!failure) socket.non_blocking(true, failure);
    if (failure) {
        error = failure.message();
        return {};
    }
    // The system may grant less, which is no reason to fail.
    socket.set_option(Udp::socket::receive_buffer_size(SocketBufferBytes), failure);
    socket.set_option(Udp::socket::send_buffer_size(SocketBufferBytes), failure);
    return UdpSocket(std::move(native));
}

UdpSocket::UdpSocket(std::unique_ptr<Native> native) : _native(std::move(native)) {}

UdpSocket::UdpSocket(UdpSocket&&) noexcept = default;

UdpSocket::~UdpSocket() = default;

uint16_t UdpSocket::Port() const {
    asio::error_code ignored;
    return _native->socket.local_endpoint(ignored).port();
}

void UdpSocket::Send(const Endpoint& receiver, std::string_view text) {
    asio::error_code ignored;
    _native->socket.send_to(asio::buffer(text), {asio::ip::address_v4(receiver.address), receiver.port}, 0, ignored);
}

std::optional<Datagram> UdpSocket::Receive(int timeoutMilliseconds) {
    pollfd readable{.fd = _native->socket.native_handle(), .events = POLLIN};
    // Zero means that time ran out and a negative result is a failure, such as a signal; both
    // count as nothing received.
    if (poll(&readable, 1, timeoutMilliseconds) <= 0) return {};

    std::array<char, LongestDatagram> bytes;
    Udp::endpoint sender;
    asio::error_code failure;
    const size_t size = _native->socket.receive_from(asio::buffer(bytes), sender, 0, failure);
    if (failure) return {};
    // `to_v4` would throw for any other kind of address, but the socket was opened for IPv4 only.
    return Datagram{{bytes.data(), size}, {sender.address().to_v4().to_uint(), sender.port()}};
}

void UdpSocket::StopReceiving() {
    asio::error_code ignored;
    _native->socket.shutdown(Udp::socket::shutdown_receive, ignored);
}

UdpMailbox::UdpMailbox(UdpSocket socket) : _socket(std::move(socket)) {
    _receiver = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (auto datagram = _socket.Receive(ReceiverWakeMilliseconds)) _inbox.Push(std::move(*datagram));
        }
    });
}

UdpMailbox::~UdpMailbox() {
    // The stop must be requested before the wake, or the thread could find no request and wait
    // again. `_receiver` is the last member, so it is joined before the inbox and the socket that
    // it uses are destroyed.
    _receiver.request_stop();
    _socket.StopReceiving();
}

}  // namespace mt
