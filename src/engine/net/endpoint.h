#pragma once

#include <cstdint>
#include <string>

namespace mt {

/// An IPv4 address and a port, both in the host's byte order.
struct Endpoint {
    static constexpr uint32_t Loopback = 0x7F000001;

    uint32_t address = 0;
    uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

struct Datagram {
    std::string text;
    Endpoint sender;
};

/// "203.0.113.7:7777".
std::string ToString(const Endpoint& endpoint);

}  // namespace mt
