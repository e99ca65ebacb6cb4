/*
 * Runs Net over real sockets on this machine, with a Peer as the other side, and checks how
 * ServerList stores its entries and asks servers. Net's state is static, so the tests read results
 * from its members after stepping frames. Host and Join return an empty text on success and the
 * reason on failure. The server list's tests step no frames: a query is answered through its own
 * Result.
 */
#include "game/multiplayer/net.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/app/preferences.h"
#include "game/multiplayer/server_list.h"
#include "support/peer.h"
#include "support/test_app.h"

namespace mt {
namespace {

/// Stepped frames cost no real time, so waiting for another thread takes very many of them.
constexpr float Patience = 1e5f;

}  // namespace

TEST(Net, AHostSendsWhatTheWireSaysAndCanOpenItsPortAgainAtOnce) {
    TestApp app;
    const int port = FreePort();
    ASSERT_EQ(Net::Host("stari", port), "");
    // Hosting anew must first give up the port that the game "stari" still holds. The bar and the
    // outer spaces also go from the name.
    ASSERT_EQ(Net::Host(" Zir|ko ", port, " taj|na "), "");  // as a joining game sends it: "tajna"
    EXPECT_EQ(Net::ServerName, "Zirko — igra");

    Peer client(port);
    client.Send("HELLO|2|Ana|tajna");
    // The host counts as one player. Until the client is the second, what the host sends would
    // have no receiver.
    ASSERT_TRUE(app.RunUntil([] { return Net::Players.size() == 2; }, Patience));
    // Halves round away from zero: 90.25 becomes 90.3, where plain formatting would give 90.2, and
    // 1.005 becomes 1.01. The tiny negative height must not come out as "-0.00".
    Net::SendState({.position = {1.005f, -0.001f, 3}, .yaw = 90.25f, .movement = "run", .speed = 4.2f, .attacks = 7});
    Net::SendVehicle(12, {1, 2, 3}, 180);
    Net::SendChat("   ");
    Net::SendChat(" a|b ");
    // All is sent before the peer reads any of it, so the checks also prove the order. The blank
    // chat line leaves no trace between VEH and CHAT.
    Net::Leave();
    EXPECT_EQ(client.Await("STATE"), "STATE|1|1.01|0.00|3.00|90.3|run|4.20|0.00|7");
    EXPECT_EQ(client.Next(), "VEH|1|12|1.00|2.00|3.00|180.0");
    EXPECT_EQ(client.Next(), "CHAT|1|a/b");
    EXPECT_EQ(client.Next(), "BYE|1");
}

TEST(Net, APasswordThatIsNothingOnceCleanedHostsNoGame) {
    TestApp app;
    const int port = FreePort();
    // Nothing is left of any of these without bars and outer blanks. Hosting must fail, or a game
    // meant to be locked would be open; only a password that was empty from the start opens one.
    for (const std::string_view password : {"|", "||", " | ", "| |", "   ", "\u00A0"}) {
        EXPECT_TRUE(Net::Host("Ana", port, password).starts_with("Lozinka ima samo znakove „|“ i razmake")) << password;
        EXPECT_EQ(Net::HostDedicated("", port, password, 8), Net::Host("Ana", port, password)) << password;
        EXPECT_FALSE(Net::Active) << password;
    }
    EXPECT_EQ(Net::Host("Ana", port, ""), "");
    EXPECT_EQ(Net::ServerPassword, "");
}

TEST(Net, AWelcomeQueuedBehindARefusalDoesNotReviveTheGame) {
    TestApp app;
    Peer host;
    std::string reason;
    const Subscription failed = Net::ConnectionFailed.Subscribe([&](const std::string& why) { reason = why; });
    ASSERT_EQ(Net::Join("Ana", host.Address(), " t|ajna"), "");
    // A joining game drops the bar but keeps the space in front, unlike a host with its own
    // password.
    EXPECT_EQ(host.Next(), "HELLO|2|Ana| tajna");
    host.Send("DENY|Igra je puna.");
    host.Send("WELCOME|2");
    // Gives the receiving thread real time to queue both messages before a frame handles the
    // first.
    host.Next(50);
    app.Step(2);
    ASSERT_TRUE(app.RunUntil([] { return !Net::Active; }));
    EXPECT_EQ(reason, "Igra je puna.");
    EXPECT_FALSE(Net::Connected);
    EXPECT_TRUE(Net::Players.empty());
}

TEST(Net, AddressesTakeAnOptionalPort) {
    std::string error;
    EXPECT_EQ(Net::ParseAddress(" 203.0.113.7 ", error), (Endpoint{0xCB007107, 7777}));
    EXPECT_EQ(Net::ParseAddress("203.0.113.7: 80", error), (Endpoint{0xCB007107, 80}));
    EXPECT_FALSE(Net::ParseAddress(" ", error));
    EXPECT_EQ(error, "Upiši adresu servera.");
    EXPECT_FALSE(Net::ParseAddress("::1:7777", error));
    EXPECT_EQ(error, "Neispravna adresa.");
    // One above the largest port: the form is right, so the error is another than for a malformed
    // address.
    EXPECT_FALSE(Net::ParseAddress("127.0.0.1:65536", error));
    EXPECT_TRUE(error.starts_with("Adresa nije pronađena: "));
}

TEST(ServerList, AddingReplacesByAddressAndNoTextAddsALine) {
    ServerList::Add("Prvi", "a");
    // An entry is stored as a line of name, bar and address, so bars and line breaks are taken out
    // of both. A blank name gives way to the address.
    ServerList::Add(" ", "b\nX|c");
    ServerList::Add("No|vi\n", " a ");
    // The second entry for "a" replaced the first and went to the end.
    EXPECT_EQ(ServerList::Load(), (std::vector<SavedServer>{{"bXc", "bXc"}, {"Novi", "a"}}));
    ServerList::Remove("a");
    EXPECT_EQ(ServerList::Load().size(), 1u);
}

TEST(ServerList, TheStoredListHoldsNoMoreThanThePanelOffers) {
    const std::string longName(ServerList::LongestName + 1, 'n');
    const std::string longAddress(ServerList::LongestAddress + 1, 'a');
    // A name that is too long is cut, but an address that is too long drops its whole line, since
    // a part of it would be another address.
    std::string stored = fmt::format("{}|prvi\nduga|{}\n", longName, longAddress);
    for (int i = 0; i < 40'000; ++i) stored += fmt::format("s{}|10.0.0.{}\n", i, i);
    Preferences::SetText("serveri", stored);

    const std::vector<SavedServer> servers = ServerList::Load();
    ASSERT_EQ(std::ssize(servers), ServerList::MostServers);
    EXPECT_EQ(servers[0], (SavedServer{longName.substr(1), "prvi"}));
    EXPECT_EQ(servers[1], (SavedServer{"s0", "10.0.0.0"}));

    // A full list refuses a new address, yet still takes a new name for one it holds, as no place
    // is needed.
    EXPECT_FALSE(ServerList::Add("novi", "novi"));
    EXPECT_EQ(ServerList::Load(), servers);
    EXPECT_TRUE(ServerList::Add(longName, "prvi"));
    EXPECT_EQ(ServerList::Load().back(), (SavedServer{longName.substr(1), "prvi"}));
}

TEST(ServerList, AQueryTellsHowTheServerIsDoing) {
    const struct {
        // The last field may be absent. Player counts that are no numbers make the server full,
        // another version is reported as such, and a reply with too few fields is unknown.
        std::string_view reply, status;
    } cases[] = {{"INFO|Trusa|1|8|0|2", "online"},
                 {"INFO|Trusa|x|y|0|2|1", "pun"},
                 {"INFO|Trusa|1|8|0|3|1", "druga verzija igre"},
                 {"INFO|Trusa", "nepoznat odgovor"}};
    for (const auto& [reply, status] : cases) {
        Peer host;
        // The long time-out keeps a slow machine from turning a reply into "offline".
        const ServerQuery query = ServerList::Query(host.Address(), 10'000);
        EXPECT_EQ(host.Next(), "INFO?");
        host.Send(reply);
        EXPECT_EQ(query.Result().status, status);
    }
}

TEST(ServerList, AReplyFromAnotherAddressIsNotTheServers) {
    // Asked at 127.0.0.2, a socket that listens everywhere answers from 127.0.0.1.
    Peer host;
    // This time-out is meant to run out, so it is short. A ping of -1 stands for no valid answer.
    const ServerQuery query = ServerList::Query(fmt::format("127.0.0.2:{}", host.Port()), 300);
    EXPECT_EQ(host.Next(), "INFO?");
    host.Send("INFO|Trusa|1|8|0|2");
    EXPECT_EQ(query.Result().status, "offline (ne odgovara)");
    EXPECT_EQ(query.Result().ping, -1);
}

}  // namespace mt
