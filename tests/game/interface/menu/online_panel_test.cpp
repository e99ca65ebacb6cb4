/*
 * Drives the menu's online panel by clicks and typing, while a Peer holds a real UDP socket at the
 * other end, reads what the game sends and answers as a host would. The fixture opens the panel;
 * each test then compares the texts on the screen, the datagrams at the peer and what the game
 * keeps in Net, Settings, ServerList or the current scene. Messages are plain text with fields
 * between bars. Answers reach the game through another thread, so a test waits for their effect
 * instead of stepping a fixed number of frames.
 */
#include <fmt/format.h>

#include "engine/app/preferences.h"
#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_field.h"
#include "game/core/flow/scenes.h"
#include "game/core/settings/settings.h"
#include "game/multiplayer/net.h"
#include "game/multiplayer/server_list.h"
#include "support/peer.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

class OnlinePanelTest : public testing::Test {
protected:
    OnlinePanelTest() {
        DefineScenes();
        // The empty scene stands in for the game's own, so that entering the game shows in the
        // scene's name alone and builds no world.
        Scene::Define(GameScene, [] {});
        Scene::Load(MenuScene);
        app.Step(2);
        ClickText(app, "IGRAJ ONLINE");
    }

    /// Replaces the text of the field that shows `shown`.
    void TypeInto(std::string_view shown, const std::string& text) {
        // The field is emptied before the click gives it the focus, or the typed text would join
        // what it holds.
        Click(app, FindByText<TextField>(shown)->SetText(""));
        InputFeed::Type(text);
        app.Step();
    }

    void JoinDirectly() {
        // The field shows its hint until an address is stored and that address from then on, so
        // the second join of a test must look for other text than the first.
        TypeInto(Settings::OnlineIp.empty() ? "IP adresa, npr." : Settings::OnlineIp, host.Address());
        ClickText(app, "PRIDRUŽI SE");
    }

    /// The host sends the text, and the game runs until `heard` holds. Listening to the host between frames lets real
    /// time pass: stepped frames alone would reach the join's time-out before another thread had the datagram.
    void HostAnswers(std::string_view text, const std::function<bool()>& heard) {
        host.Send(text);
        // A datagram from the game makes Next return text, which only puts the check off to a
        // later frame.
        EXPECT_TRUE(app.RunUntil([&] { return host.Next(20).empty() && heard(); })) << text;
    }

    TestApp app;
    Peer host;
};

TEST_F(OnlinePanelTest, ARefusalIsShownAsItCameAndAWelcomeEntersTheGame) {
    TypeInto(Settings::OnlineName, " Ana ");
    TypeInto("Lozinka servera", "tajna");
    JoinDirectly();
    EXPECT_TRUE(IsShowing(fmt::format("Spajam se na {}…", host.Address())));
    EXPECT_EQ(host.Next(), "HELLO|2|Ana|tajna");
    EXPECT_EQ(Settings::OnlineName, "Ana");
    EXPECT_EQ(Settings::OnlineIp, host.Address());
    EXPECT_TRUE(IsShowing("•••••"));
    EXPECT_FALSE(IsShowing("tajna"));

    // The reason holds what could be markup; it must appear letter for letter, tag included.
    HostAnswers("DENY|<size=99>Ne.", [] { return !Net::Active; });
    EXPECT_TRUE(IsShowing("<size=99>Ne."));
    EXPECT_EQ(Scene::CurrentName(), MenuScene);

    JoinDirectly();
    ASSERT_NE(host.Await("HELLO"), "");
    HostAnswers("WELCOME|2", [] { return Scene::CurrentName() == GameScene; });
    EXPECT_EQ(Net::MyId, 2);
}

TEST_F(OnlinePanelTest, APasswordGoesAsTypedButForItsBars) {
    const struct {
        // Bars divide the fields, so they are taken out; spaces stay, even at the ends. A no-break
        // space, a soft hyphen and a zero-width space each turn into a plain space.
        std::string_view typed, sent;
    } cases[] = {{" tajna ", " tajna "}, {"x |", "x "}, {"N\u00A0B", "N B"}, {"\u00ADa\u200B", " a "}};
    std::string shown = "Lozinka servera";
    for (const auto& [typed, sent] : cases) {
        TypeInto(shown, std::string(typed));
        JoinDirectly();
        EXPECT_EQ(host.Next(), fmt::format("HELLO|2|Zirko|{}", sent)) << typed;
        shown.clear();
        for (int i = 0; i < Text::Length(typed); ++i) shown += "•";  // the field's mask
    }
}

TEST_F(OnlinePanelTest, GoingBackAbandonsAJoin) {
    JoinDirectly();
    // Without this the last check would also pass if the join had never begun.
    ASSERT_TRUE(Net::Active);
    ClickText(app, "Nazad");
    EXPECT_FALSE(Net::Active);
}

TEST_F(OnlinePanelTest, AServerIsAddedAskedShownLiterallyAndRemoved) {
    ClickText(app, "+ Dodaj server");
    ClickText(app, "Sačuvaj");
    EXPECT_TRUE(IsShowing("Upiši adresu servera."));
    TypeInto("npr. Trusa EU #1", "</b>Moj");
    TypeInto("npr. 203.0.113.7:7777", host.Address());
    ClickText(app, "Sačuvaj");
    EXPECT_EQ(host.Next(), "INFO?");
    // After the name come 3 players of 8, 1 for a password, the version 2, and 1 for what the
    // panel calls "server 24/7".
    HostAnswers("INFO|<size=99>Trusa|3|8|1|2|1", [] { return !FindText("provjeravam…"); });
    EXPECT_TRUE(IsShowing("</b>Moj   " + host.Address()));
    EXPECT_TRUE(IsShowing("● online · <size=99>Trusa · 3/8 igrača"));
    // The measured time varies, so the text is matched only from its unit on.
    EXPECT_TRUE(IsShowing(" ms · [lozinka] · server 24/7"));

    ClickText(app, "Ukloni");
    EXPECT_TRUE(IsShowing("Još nema servera."));
    EXPECT_TRUE(ServerList::Load().empty());
}

TEST_F(OnlinePanelTest, APasswordOfBarsAndSpacesHostsNoGame) {
    // Without its bar this is two spaces, which count as no password, and the panel must say so
    // instead of opening a game to everybody.
    TypeInto("Lozinka servera", " | ");
    ClickText(app, "NAPRAVI IGRU (DOMAĆIN)");
    EXPECT_TRUE(IsShowing("Lozinka ima samo znakove „|“ i razmake"));
    EXPECT_EQ(Scene::CurrentName(), MenuScene);
    EXPECT_FALSE(Net::Active);
}

TEST_F(OnlinePanelTest, AStoredListOfManyServersIsAskedOnlyAsFarAsThePanelOffers) {
    std::string stored;
    for (int i = 0; i < 1000; ++i) stored += fmt::format("s{}|{}\n", i, host.Address());
    Preferences::SetText("serveri", stored);
    ClickText(app, "Osvježi");
    int asked = 0;
    // Unanswered, each query holds one of a few workers until its time-out.
    while (asked <= ServerList::MostServers && host.Next(3000) == "INFO?") ++asked;
    EXPECT_EQ(asked, ServerList::MostServers);

    ClickText(app, "+ Dodaj server");
    // This address is not in the list yet, so it would need a place of its own.
    TypeInto("npr. 203.0.113.7:7777", "192.0.2.1");
    ClickText(app, "Sačuvaj");
    EXPECT_TRUE(IsShowing("Lista je puna (32 servera): ukloni neki prije dodavanja."));
    EXPECT_EQ(std::ssize(ServerList::Load()), ServerList::MostServers);
}

TEST_F(OnlinePanelTest, HostingEntersTheGameUnlessThePortIsTaken) {
    std::string error;
    std::optional<UdpSocket> rival = UdpSocket::Open(Net::DefaultPort, error);
    if (!rival) GTEST_SKIP() << "another program has the game's port: " << error;
    TypeInto("Lozinka servera", "tajna");
    ClickText(app, "NAPRAVI IGRU (DOMAĆIN)");
    EXPECT_TRUE(IsShowing("Ne mogu otvoriti port 7777 (možda je zauzet): "));
    EXPECT_EQ(Scene::CurrentName(), MenuScene);

    // Destroying the socket frees the port. The second click then succeeds with the password typed
    // before the first, so a failed attempt must leave the panel and its fields usable.
    rival.reset();
    ClickText(app, "NAPRAVI IGRU (DOMAĆIN)");
    EXPECT_EQ(Scene::CurrentName(), GameScene);
    EXPECT_TRUE(Net::IsHost);
    EXPECT_EQ(Net::ServerPassword, "tajna");
}

}  // namespace
}  // namespace mt
