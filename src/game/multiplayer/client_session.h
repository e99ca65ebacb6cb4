#pragma once

#include "game/multiplayer/session.h"

namespace mt {

/// A client's rules, from its one HELLO until the host refuses it, says goodbye or falls silent.
class ClientSession final : public Session {
public:
    ClientSession(Endpoint server, std::string name, double now);

    Outgoing Hello(std::string_view password) const;

    Effects Handle(const Datagram& datagram, double now) override;
    Effects Tick(double now) override;
    Outgoing ToPeers(std::string text) const override { return {{_server}, std::move(text)}; }
    Outgoing Farewell() const override;

private:
    /// The messages whose first field is a player's id.
    Effects HandleAbout(int id, const Wire::Fields& fields);
    Effects Welcome(int id);
    Effects AddPlayer(int id, std::string name);
    Effects RemovePlayer(int id);

    Endpoint _server;
    std::string _name;
    std::optional<int> _id;  ///< From the welcome on.
    double _joinDeadline;
    double _serverSeen;
};

}  // namespace mt
