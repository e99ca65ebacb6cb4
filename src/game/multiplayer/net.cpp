/*
 * Runs the one online game a process can have by joining a session, which decides, to a UDP
 * mailbox, which carries. Each frame the arrived datagrams go through the session and then it is
 * ticked; the effects it returns are sent out, written to the shared `Net` fields or raised as
 * events. Hosting and joining both leave the old game and open a socket before they put a new
 * connection on a node that outlives scenes. What the game sends goes through that connection to
 * the session, which picks the receivers.
 */
#include "game/multiplayer/net.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/udp.h"
#include "engine/scene/node.h"
#include "game/multiplayer/client_session.h"
#include "game/multiplayer/host_session.h"

namespace mt {
namespace {

double Now() {
    return Clock::PreciseRealTime();
}

/// One online game: joins a session to its socket and to `Net`'s fields and events. Leaving destroys it, and with it
/// whatever has arrived and was not handled yet.
class Connection final : public Component {
public:
    Connection(UdpSocket socket, std::unique_ptr<Session> session)
        : _mailbox(std::in_place, std::move(socket)), _session(std::move(session)) {}

    void SendToPeers(std::string text) { CarryOut(_session->ToPeers(std::move(text))); }

    void CarryOut(const Effects& effects) {
        // `JoinFailed` and `HostGone` leave the game in the middle of a list. The check is
        // repeated for each effect, so the rest of the list is dropped and never reaches a mailbox
        // that `OnDisable` has emptied.
        for (const Effect& effect : effects) {
            // A handler may have left the game.
            if (IsActive()) std::visit([this](const auto& one) { CarryOut(one); }, effect);
        }
    }

private:
    void Update() override {
        // The effects of one datagram are carried out before the next is handled, and `Tick` comes
        // last, on a session that has taken in this frame's arrivals.
        for (const Datagram& datagram : _mailbox->Take()) CarryOut(_session->Handle(datagram, Now()));
        CarryOut(_session->Tick(Now()));
    }

    void OnApplicationQuit() override { Net::Leave(); }

    void OnDisable() override {
        // A farewell is a single `Outgoing`, so it goes straight to the mailbox without the
        // `IsActive` check that effect lists pass. It has to be sent before the mailbox is reset.
        CarryOut(_session->Farewell());
        _mailbox.reset();  // At once, so that the port can be opened again in this frame.
    }

    void CarryOut(const Outgoing& outgoing) {
        for (const Endpoint& receiver : outgoing.receivers) _mailbox->Send(receiver, outgoing.text);
    }
    void CarryOut(const PlayerState& state) { Net::StateReceived.Raise(state); }
    void CarryOut(const VehicleState& state) { Net::VehicleReceived.Raise(state); }
    void CarryOut(const ChatLine& line) { Net::ChatReceived.Raise(line.name, line.text); }

    void CarryOut(RosterChanged) {
        // Copied before the event, because listeners read `Net::Players`: the event carries no
        // roster.
        Net::Players = _session->Players();
        Net::PlayersChanged.Raise();
    }

    void CarryOut(Welcomed welcome) {
        Net::MyId = welcome.id;
        Net::Connected = true;
        Net::ConnectionOk.Raise();
    }

    void CarryOut(const JoinFailed& failure) {
        // Leaving comes before the event: a handler that starts another game would otherwise see
        // it torn down by this call.
        Net::Leave();
        Net::ConnectionFailed.Raise(failure.reason);
    }

    void CarryOut(HostGone) {
        Net::Leave();
        Net::ServerClosed.Raise();
    }

    /// The session tells the log of them.
    void CarryOut(MoveRejected) { ++Net::RejectedMoves; }

    void CarryOut(const ServerLogLine& line) {
        if (Net::Dedicated) Log::Info("[SERVER] {}", line.text);
    }

    std::optional<UdpMailbox> _mailbox;
    std::unique_ptr<Session> _session;
};

Ref<Connection> connection;

// The caller must have left the previous game, since this overwrites the only reference through
// which `Leave` can destroy it.
void Connect(UdpSocket socket, std::unique_ptr<Session> session) {
    Node& node = Node::Create("Mreza");
    node.KeepAcrossScenes();
    connection = node.Add<Connection>(std::move(socket), std::move(session));
    Net::Active = true;
}

std::string StartHosting(int port, const HostSession::Options& options) {
    // Leaving first closes the old game's socket, so hosting again on the same port can open it.
    // If opening fails, no game is left running.
    Net::Leave();
    Net::Port = Net::PortFor(port);
    std::string error;
    std::optional<UdpSocket> socket = UdpSocket::Open(Net::Port, error);
    if (!socket) return fmt::format("Ne mogu otvoriti port {} (možda je zauzet): {}", Net::Port, error);

    Connect(std::move(*socket), std::make_unique<HostSession>(options, Now()));
    Net::IsHost = Net::Connected = true;
    Net::Dedicated = !options.playerName;
    Net::MyId = Net::Dedicated ? 0 : HostSession::PlayingHostId;
    Net::MyName = options.playerName.value_or("SERVER");
    Net::ServerName = options.serverName;
    Net::ServerPassword = options.password;
    Net::MaxPlayers = options.maxPlayers;
    // A host gets no welcome, so its first roster is announced by hand. This comes after the
    // fields above are set, because listeners read `MyId` and `IsHost`.
    connection->CarryOut(Effects{RosterChanged{}});
    return {};
}

std::string ServerNameOr(std::string_view name, std::string_view fallback) {
    return Wire::CleanText(Text::IsBlank(name) ? fallback : name, Wire::LongestServerName);
}

/// Empty when the password may be kept. One that was given and is blank once cleaned would open the game to anyone
/// who types nothing, or be one that nobody can type.
std::string PasswordRefusal(std::string_view given, std::string_view kept) {
    // An empty password means an open game and passes. One such as " | " was given but has nothing
    // left once cleaned, so it is refused.
    if (given.empty() || !Text::IsBlank(kept)) return {};
    return "Lozinka ima samo znakove „|“ i razmake, koji se iz nje izbacuju, pa ne bi štitila igru. Upiši drugu "
           "lozinku, ili nijednu za igru bez lozinke.";
}

}  // namespace

std::string Net::Host(std::string_view name, int port, std::string_view password, std::string_view serverName) {
    std::string kept = Wire::HostPassword(password);
    // A refusal returns before `StartHosting`, so a game that is already running goes on.
    if (std::string refusal = PasswordRefusal(password, kept); !refusal.empty()) return refusal;
    const std::string playerName = Wire::CleanName(name);
    return StartHosting(port, {.serverName = ServerNameOr(serverName, playerName + " — igra"),
                               .password = std::move(kept),
                               .maxPlayers = MaxPlayers,
                               .playerName = playerName});
}

std::string Net::HostDedicated(std::string_view serverName, int port, std::string_view password, int maxPlayers) {
    std::string kept = Wire::HostPassword(password);
    if (std::string refusal = PasswordRefusal(password, kept); !refusal.empty()) return refusal;
    // Leaving out `playerName` is what makes the host dedicated: `StartHosting` then sets `MyId`
    // to 0. An asked limit of 0 becomes 1.
    std::string error = StartHosting(port, {.serverName = ServerNameOr(serverName, DefaultServerName),
                                            .password = std::move(kept),
                                            .maxPlayers = PlayerLimitFor(maxPlayers)});
    if (error.empty()) {
        if (Text::Contains(password, "|")) {
            Log::Info("[SERVER] Znak „|“ je izbačen iz lozinke, kao što ga izbacuje i igra koja se spaja.");
        }
        Log::Info("[SERVER] '{}' radi na UDP portu {} (do {} igrača, lozinka: {})", ServerName, Port, MaxPlayers,
                  ServerPassword.empty() ? "ne" : "da");
    }
    return error;
}

std::string Net::Join(std::string_view name, std::string_view address, std::string_view password) {
    Leave();
    std::string error;
    const std::optional<Endpoint> server = ParseAddress(address, error);
    if (!server) return error;
    std::optional<UdpSocket> socket = UdpSocket::Open(0, error);
    if (!socket) return "Mreža nije dostupna: " + error;

    MyName = Wire::CleanName(name);
    auto session = std::make_unique<ClientSession>(*server, MyName, Now());
    // The hello is taken while `session` is still ours, as the next line moves it away, but it can
    // be sent only once the connection holds the socket.
    const Effects hello{session->Hello(password)};
    Connect(std::move(*socket), std::move(session));
    connection->CarryOut(hello);
    return {};
}

void Net::Leave() {
    // Destroying the node runs `OnDisable`, which says goodbye and closes the socket. With no game
    // running this only resets the fields, so it may be called at any time.
    if (connection) connection->Owner().Destroy();
    connection = nullptr;
    Active = IsHost = Connected = Dedicated = false;
    Players.clear();
}

void Net::SendState(PlayerState state) {
    state.id = MyId;
    // `Connected` is set only while `connection` exists, so it also stands in for a null check.
    // Until the welcome, nothing is sent.
    if (Connected) connection->SendToPeers(Wire::Format(state));
}

void Net::SendVehicle(int index, Vec3 position, float yaw) {
    if (Connected) connection->SendToPeers(Wire::Format(VehicleState{MyId, index, position, yaw}));
}

void Net::SendChat(std::string_view text) {
    const std::string line = Wire::CleanChat(text);
    if (line.empty() || !Active || Dedicated) return;
    ChatReceived.Raise(MyName, line);
    // Checked after the event, because a chat handler may have left the game.
    if (connection) connection->SendToPeers(Wire::FormatChat(MyId, line));
}

std::optional<Endpoint> Net::ParseAddress(std::string_view address, std::string& error) {
    const auto failure = [&error](std::string reason) {
        error = std::move(reason);
        return std::nullopt;
    };
    std::string host = Text::Trim(address);
    if (host.empty()) return failure("Upiši adresu servera.");

    const size_t colon = host.rfind(':');
    // "host:7000" gives "host" and 7000, and "host" alone gives the default 7777. When the part
    // after the last colon is not a number, or the colon comes first, the whole text is looked up
    // as a host name.
    const std::optional<int> typedPort =
        colon != 0 && colon != host.npos ? Text::ParseInt(host.substr(colon + 1)) : std::nullopt;
    if (typedPort) host.erase(colon);
    const int port = typedPort.value_or(DefaultPort);

    const std::optional<uint32_t> resolved = ResolveHost(host, error);
    if (!resolved) return failure(error.empty() ? "Neispravna adresa." : "Adresa nije pronađena: " + error);
    // Checked before the cast, which would wrap 70000 to 4464.
    if (!std::in_range<uint16_t>(port)) return failure("Adresa nije pronađena: port mora biti od 0 do 65535.");
    return Endpoint{*resolved, static_cast<uint16_t>(port)};
}

std::vector<std::string> Net::LocalAddresses() {
    return OwnAddresses();
}

}  // namespace mt
