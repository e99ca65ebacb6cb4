/*
 * Tests the built game from outside: starts it as a process, sends it datagrams through Peer, and
 * checks the answers, the log and the exit code. The RealServer fixture seats Ana as 2 and Edo as
 * 3 on a server for two, so its tests begin with a full game; the RealGame tests start processes
 * of their own. A server's opening line is awaited before anything is sent, since a datagram to a
 * port that nobody has opened is lost. The expected texts are the game's own wording and must
 * change along with it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "engine/base/text.h"
#include "game/multiplayer/net.h"
#include "support/peer.h"
#include "support/process.h"

namespace mt {
namespace {

const std::vector<std::string> NoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                         "XDG_RUNTIME_DIR=/nonexistent"};

/// The command with its standard output read by `head -n 1`, which leaves once it has its line, as a keeper's
/// `| head -n 1` does. The output then says `ReaderGone`.
std::vector<std::string> ReadByAHeadThatLeaves(std::vector<std::string> command) {
    // The second bash becomes $0, so "$@" is exactly the command. The exec puts the command in the
    // shell's own process, so a signal sent to that process reaches the server and not a shell
    // around it. Closing the input after head has left takes away the pipe's last reader before
    // the echo tells of it.
    command.insert(command.begin(),
                   {"bash", "-c", R"(exec "$@" > >(head -n 1; exec 0<&-; echo čitač otišao))", "bash"});
    return command;
}
constexpr std::string_view ReaderGone = "čitač otišao";

int Count(std::string_view text, std::string_view part) {
    int count = 0;
    // Matches do not overlap. The part must not be empty, or the search would stay in one place
    // for ever.
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// The real executable as a server for two, which Ana and Edo have joined.
class RealServer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.AwaitOutput(
            fmt::format("[SERVER] 'Moj server' radi na UDP portu {} (do 2 igrača, lozinka: da)", port)));
        ana.Send("HELLO|2|Ana|tajna");
        // A newcomer is sent the welcome first and then the roster, in which it finds itself.
        ASSERT_EQ(ana.Next(), "WELCOME|2");
        ASSERT_EQ(ana.Next(), "PLAYER|2|Ana");
        // From the same address, so a second later.
        edo.Send("HELLO|2|Edo|tajna");
        // Both peers have now read as far as Edo's own line, so the next message in a test is one
        // that the test brought about.
        ASSERT_EQ(edo.Await("PLAYER|3"), "PLAYER|3|Edo");
        ASSERT_EQ(ana.Await("PLAYER|3"), "PLAYER|3|Edo");
        // The server logs a join after it has sent the welcome and told the others.
        ASSERT_TRUE(server.AwaitOutput("[SERVER] Edo je ušao (2/2)"));
    }

    // The order matters: the port is chosen first, and the server and the peers are initialised
    // with it.
    const int port = FreePort();
    Process server{{Built("PokreniServer.sh"), "-port", std::to_string(port), "-name", "Moj server", "-max", "2",
                    "-password", "tajna"},
                   NoDisplay};
    Peer ana{port}, edo{port}, stranger{port};
};

}  // namespace

TEST_F(RealServer, RefusesWithTheReasonAndHasRoomAgainOnceSomebodyLeaves) {
    // The cases show the order of the checks. All of them meet a full game, yet a wrong version or
    // password is named first, and only a player with both right hears that there is no room. The
    // space before the password makes it a wrong one.
    const struct {
        std::string_view message, answer;
    } cases[] = {
        {"INFO?", "INFO|Moj server|2|2|1|2|1"},
        {"HELLO|3|Iva|tajna", "DENY|Različita verzija igre — ažuriraj igru."},
        {"HELLO|2|Iva| tajna", "DENY|Pogrešna lozinka servera."},
        {"HELLO|2|Iva|tajna", "DENY|Igra je puna."},
    };
    for (const auto& [message, answer] : cases) {
        stranger.Send(message);
        EXPECT_EQ(stranger.Next(), answer);
    }
    // Edo names Ana's id, but the server goes by who sent the message and takes out 3.
    edo.Send("LEAVE|2");
    EXPECT_EQ(ana.Next(), "LEFT|3");
    stranger.Send("HELLO|2|Iva|tajna");
    // The place is free again but the id is not: Iva becomes 4, not 3.
    EXPECT_EQ(stranger.Next(), "WELCOME|4");
    EXPECT_TRUE(server.AwaitOutput("[SERVER] Edo je izašao (1/2)"));
    // The password came in several messages, right and wrong, and must not reach the log.
    EXPECT_FALSE(Text::Contains(server.Output(), "tajna"));
}

TEST_F(RealServer, RelaysUnderTheSendersOwnIdAndDropsAJump) {
    // Ana claims to be 3 here and 9 further down, but all that arrives is marked 2. Her second
    // state jumps from x 1 to 900 and is dropped, which shows in Edo's next message being the
    // vehicle's. The chat loses its surplus field.
    ana.Send("STATE|3|1.00|0.00|2.00|90.0|run|4.20|0.00|1");
    ana.Send("STATE|2|900.00|0.00|2.00|90.0|run|4.20|0.00|1");
    ana.Send("VEH|9|5|1.00|0.00|2.00|45.0");
    ana.Send("CHAT|9|zdravo|višak");
    EXPECT_EQ(edo.Next(), "STATE|2|1.00|0.00|2.00|90.0|run|4.20|0.00|1");
    EXPECT_EQ(edo.Next(), "VEH|2|5|1.00|0.00|2.00|45.0");
    EXPECT_EQ(edo.Next(), "CHAT|2|zdravo");
    EXPECT_TRUE(server.AwaitOutput("[SERVER] odbačen sumnjiv pomak igrača 2"));
}

TEST_F(RealServer, AClientThatSaysHelloUnderEverNewNamesStaysWhoItWasAndIsWelcomedAtMostOnceASecond) {
    for (int i = 0; i < 100; ++i) ana.Send(fmt::format("HELLO|2|Napad{}|tajna", i));
    // Serves as a marker: it is sent after the hellos, so if it is the next thing Edo hears, none
    // of them was announced to him.
    ana.Send("STATE|2|1.00|0.00|2.00|90.0|run|4.20|0.00|1");
    EXPECT_TRUE(edo.Next().starts_with("STATE|2|"));  // and no PLAYER before it
    std::vector<std::string> back = ana.TakeArrived();
    std::erase(back, "PING");
    // Three messages for each welcome, with room for three seconds of them.
    EXPECT_LE(back.size(), 3 * 3u);  // a welcome and a roster of two, each second
    // These are the two joins from SetUp.
    EXPECT_EQ(Count(server.Output(), "je ušao"), 2);
    EXPECT_FALSE(Text::Contains(server.Output(), "Napad"));
}

TEST_F(RealServer, RelaysChatAsFastAsAPersonTypesAndLogsHowManyLinesCameFaster) {
    constexpr int Sent = 300;
    for (int i = 0; i < Sent; ++i) ana.Send(fmt::format("CHAT|2|poruka {}", i));
    // This ends the counting loop below, which stops at the first message that is not one of the
    // chat lines.
    ana.Send("STATE|2|1.00|0.00|2.00|90.0|run|4.20|0.00|1");
    int relayed = 0;
    while (edo.Next().starts_with("CHAT|2|poruka")) ++relayed;
    EXPECT_LE(relayed, 10);
    // Relayed and dropped lines must add up to all that were sent: if 8 came through, the log has
    // to speak of 292.
    EXPECT_TRUE(server.AwaitOutput(
        fmt::format("[SERVER] odbačene poruke igrača 2 (Ana) u chatu: {}, šalje ih prebrzo", Sent - relayed)));
    EXPECT_EQ(Count(server.Output(), "[SERVER] chat Ana: "), relayed);
}

TEST_F(RealServer, TellsAStrangerAFewThingsASecondAndALogLineAHurryOfJumps) {
    constexpr int Sent = 2000;
    // Even rounds try a wrong password and odd ones ask for the server's information, so both
    // kinds of answer come under the limit.
    for (int i = 0; i < Sent; ++i) stranger.Send(i % 2 ? "INFO?" : "HELLO|2|Iva|laž");
    // The x switches between 0 and 900, so each state is a jump from the one before it.
    for (int i = 0; i < Sent; ++i) ana.Send(fmt::format("STATE|2|{}.00|0.00|2.00|90.0|run|4.20|0.00|1", i % 2 * 900));
    // Once the hurry is told, the flood is over: what comes after it is not lost among datagrams that a busy machine
    // drops.
    EXPECT_TRUE(server.AwaitOutput("[SERVER] odbačeni sumnjivi pomaci igrača 2 (Ana): "));
    // A chat of spaces alone is neither passed on nor logged: Edo's first chat is the one after
    // it, and the log counts one.
    ana.Send("CHAT|2|   ");
    ana.Send("CHAT|2|gotovo");
    EXPECT_EQ(edo.Await("CHAT"), "CHAT|2|gotovo");
    // Eight at once, and three a second for as long as the flood took to arrive.
    EXPECT_LT(stranger.TakeArrived().size(), 50u);
    // The word is part of both the line for a single jump and the line that sums them up, so one
    // match means that just one of the two was written, once.
    EXPECT_EQ(Count(server.Output(), "sumnjiv"), 1);
    EXPECT_EQ(Count(server.Output(), "[SERVER] chat Ana: "), 1);
}

TEST_F(RealServer, StillServesAfterHostileDatagrams) {
    const std::string hostile[] = {"",
                                   "|",
                                   std::string(60'000, '|'),
                                   std::string("\0\xFF\xC3", 3),
                                   "STATE",
                                   "CHAT",
                                   "VEH|2",
                                   "STATE|2|NaN|0|0|0|idle|0|0|0",
                                   "STATE|2|0|0|0|0|idle|0|Infinity|0",
                                   "STATE|2|1e38|0|0|0|idle|0|0|0",
                                   "VEH|2|99999999999|0|0|0|0",
                                   "VEH|2|1|0|-inf|0|0",
                                   "WELCOME|7",
                                   "BYE|1"};
    // Each is sent by a player and by a stranger, since the server may treat the two differently.
    for (const std::string& text : hostile) {
        ana.Send(text);
        stranger.Send(text);
    }
    // The stranger uses Ana's id without having joined. Edo must hear neither the chat nor a
    // leave.
    stranger.Send("CHAT|2|uljez");
    stranger.Send("LEAVE|2");
    ana.Send("CHAT|2|a\n[SERVER] laž" + std::string(500, '!'));
    // The line break becomes a space, so a chat cannot start a log line of its own. The text is
    // cut to 140 characters: the first 14 and 126 of the 500 exclamation marks. As it is the next
    // message Edo gets, nothing before it was passed on.
    EXPECT_EQ(edo.Next(), "CHAT|2|a [SERVER] laž" + std::string(126, '!'));
    EXPECT_TRUE(server.AwaitOutput("[SERVER] chat Ana: a [SERVER] laž"));
}

TEST_F(RealServer, KeepsItsPortFromASecondOneAndSaysGoodbyeWhenTerminated) {
    // The second server has to fail on the taken port while the first goes on, which its goodbye
    // to Ana then shows.
    Process second({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port)}, NoDisplay);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_TRUE(
        Text::Contains(second.Output(), fmt::format("[SERVER] Ne mogu otvoriti port {} (možda je zauzet)", port)));

    server.Signal(SIGTERM);
    EXPECT_EQ(ana.Next(), "BYE|1");
    EXPECT_EQ(server.Wait(), 0);
}

TEST(RealGame, AServerSaysGoodbyeAndEndsCleanlyOnAHangUpAsOnATermination) {
    // Each signal ends the server, so each gets a new one on a port of its own.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const int port = FreePort();
        Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port)}, NoDisplay);
        ASSERT_TRUE(server.AwaitOutput("radi na UDP portu"));
        Peer ana(port);
        ana.Send("HELLO|2|Ana");
        ASSERT_EQ(ana.Next(), "WELCOME|2");
        server.Signal(signal);
        EXPECT_EQ(ana.Await("BYE"), "BYE|1") << strsignal(signal);
        EXPECT_EQ(server.Wait(), 0) << strsignal(signal);
    }
}

TEST(RealGame, AServerWhoseLogReaderHasGoneServesOnAndEndsCleanly) {
    const int port = FreePort();
    Process server(ReadByAHeadThatLeaves({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port)}), NoDisplay);
    ASSERT_TRUE(server.AwaitOutput("radi na UDP portu"));
    // Without this wait, the server could write its next line while head was still there, and the
    // test would show nothing.
    ASSERT_TRUE(server.AwaitOutput(ReaderGone));
    Peer ana(port), edo(port);
    // Her join makes the server write to a pipe that nobody reads, which by default would end a
    // process with SIGPIPE. The welcome goes out before that line, so only Edo's arrival proves
    // that the server lived through it.
    ana.Send("HELLO|2|Ana");
    ASSERT_EQ(ana.Next(), "WELCOME|2");
    edo.Send("HELLO|2|Edo");  // after the line that tells of Ana
    EXPECT_EQ(ana.Await("PLAYER|3"), "PLAYER|3|Edo");
    server.Signal(SIGTERM);
    EXPECT_EQ(ana.Await("BYE"), "BYE|1");
    EXPECT_EQ(server.Wait(), 0);
}

TEST(RealGame, TheServerScriptFindsTheGameThroughAnyLinkToIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder links;
    const fs::path script = Built("PokreniServer.sh");
    fs::create_directories(links.Path() / "bin");
    // Three kinds of link: one with the script's full path, one with a path relative to the link's
    // own folder, and one that leads to another link. The script has to follow each to its end to
    // find the game beside itself.
    fs::create_symlink(script, links.Path() / "server");
    fs::create_symlink(fs::relative(script, links.Path() / "bin"), links.Path() / "bin" / "server");
    fs::create_symlink("../server", links.Path() / "bin" / "again");
    for (const std::string_view link : {"server", "bin/server", "bin/again"}) {
        Process server({(links.Path() / link).string(), "--help"}, NoDisplay);
        EXPECT_EQ(server.Wait(), 0) << link << ": " << server.Output();
        EXPECT_TRUE(Text::Contains(server.Output(), "-password TEKST")) << link;
    }
}

TEST(RealGame, AServerMissesNoDeviceAndStopsCleanlyAsSoonAsItHasStarted) {
    Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(FreePort())}, NoDisplay);
    ASSERT_TRUE(server.AwaitOutput("radi na UDP portu"));
    // Sent straight after the opening line, to catch a server that is not yet ready for a signal
    // when it says that it runs.
    server.Signal(SIGINT);
    EXPECT_EQ(server.Wait(), 0);
    EXPECT_FALSE(Text::Contains(server.Output(), "warning")) << server.Output();
}

TEST(RealGame, APasswordWithABarTakesWhatTheGameSendsForIt) {
    const int port = FreePort();
    Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port), "-password", "tajna|x"},
                   NoDisplay);
    ASSERT_TRUE(server.AwaitOutput("radi na UDP portu"));
    EXPECT_TRUE(Text::Contains(server.Output(), "[SERVER] Znak „|“ je izbačen iz lozinke"));
    // The bar separates the fields of a message, so the server keeps the password as tajnax. A
    // hello with tajna|x falls apart into tajna and one field more, and is refused as tajna alone
    // is.
    const struct {
        std::string_view password, answer;
    } cases[] = {{"tajnax", "WELCOME|"}, {"tajna", "DENY|Pogrešna"}, {"tajna|x", "DENY|Pogrešna"}};
    for (const auto& [password, answer] : cases) {
        Peer player(port);
        player.Send(fmt::format("HELLO|2|Ana|{}", password));
        EXPECT_TRUE(player.Next().starts_with(answer)) << password;
    }
    // This covers the password as given and as kept, since both begin with this word.
    EXPECT_FALSE(Text::Contains(server.Output(), "tajna"));
}

TEST(RealGame, APasswordThatIsNothingOnceCleanedDoesNotStartAnOpenServer) {
    // Without the bars, nothing or only spaces remain. The server must then end with 1 and not
    // open its port to everybody.
    for (const std::string_view password : {"|", "||", " | ", "| |", "   "}) {
        Process server(
            {Built("MorvenaTrusa"), "-server", "-port", std::to_string(FreePort()), "-password", std::string(password)},
            NoDisplay);
        EXPECT_EQ(server.Wait(), 1) << password;
        EXPECT_TRUE(Text::Contains(server.Output(), "[SERVER] Lozinka ima samo znakove „|“ i razmake")) << password;
        EXPECT_FALSE(Text::Contains(server.Output(), "radi na UDP portu")) << password;
    }
}

TEST(RealGame, AnOptionThatItDoesNotKnowGetsTheListOfOptionsAndNoWindow) {
    // Asking for help ends with 0, even after other options, and an unknown option with 1. The
    // last case has a bad value as well, but the unknown option is what gets reported.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string_view refusal = {};
    } cases[] = {{{"--help"}, 0},
                 {{"-name", "Moj server", "--help"}, 0},
                 {{"-h"}, 1, "Nepoznata opcija: -h"},
                 {{"-server", "--port", "7"}, 1, "Nepoznata opcija: --port"},
                 {{"--touch", "igraj"}, 1, "Nepoznata opcija: igraj"},
                 {{"-max", "mnogo", "-server", "-x"}, 1, "Nepoznata opcija: -x"}};
    for (const auto& [arguments, exitCode, refusal] : cases) {
        std::vector<std::string> command{Built("MorvenaTrusa")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process game(command, NoDisplay);
        EXPECT_EQ(game.Wait(), exitCode) << arguments.back();
        for (const std::string_view option :
             {"-server", "-port N", "-max N", "-name TEKST", "-password TEKST", "--touch"})
            EXPECT_TRUE(Text::Contains(game.Output(), option)) << arguments.back();
        EXPECT_TRUE(Text::Contains(game.Output(), refusal)) << game.Output();
        // With no display to be had, a game that went on to open its window would complain of it.
        // That it does not shows that the options are checked earlier.
        EXPECT_FALSE(Text::Contains(game.Output(), "display")) << arguments.back();
        EXPECT_FALSE(Text::Contains(game.Output(), "[SERVER]")) << arguments.back();
    }
    // What follows an option is its value, whatever it looks like.
    Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(FreePort()), "-name", "--help"},
                   NoDisplay);
    // The server runs under the name --help, so the word was not taken as a request for the list.
    EXPECT_TRUE(server.AwaitOutput("[SERVER] '--help' radi na UDP portu"));
}

TEST(RealGame, AServerTakesWhatItCanOfABadPortOrPlayerLimitAndSaysSoOrCannotOpenThePort) {
    // Held by us or by another program, so that a server that falls back to it cannot open it.
    std::string error;
    const std::optional<UdpSocket> defaultPort = UdpSocket::Open(Net::DefaultPort, error);
    // A limit that is too low or no number becomes 1, and one that is too high becomes 64. A port
    // that is no number or below 1 falls back to 7777, which is held above. A port that is too
    // high is kept and fails to open; the longest one is first cut to the largest int.
    const struct {
        std::string_view option, value;
        std::optional<int> taken;          ///< None for a value that it takes as it is.
        std::string_view cannotOpen = {};  ///< The port, for a server that falls back to one it cannot open.
    } cases[] = {
        {"-max", "abc", 1},
        {"-max", "0", 1},
        {"-max", "-5", 1},
        {"-max", "100", 64},
        {"-max", "99999999999", 64},
        {"-port", "abc", 7777, "7777"},
        {"-port", "0", 7777, "7777"},
        {"-port", "-5", 7777, "7777"},
        {"-port", "70000", {}, "70000"},
        {"-port", "99999999999", {}, "2147483647"},
    };
    // All servers are started before the first is waited for, so their starting times overlap and
    // do not add up.
    std::vector<std::unique_ptr<Process>> servers;
    for (const auto& [option, value, taken, cannotOpen] : cases) {
        std::vector<std::string> command{Built("MorvenaTrusa"), "-server", std::string(option), std::string(value)};
        // The limit cases need a free port, because the default one is held and would keep them
        // from starting.
        if (option == "-max") command.insert(command.end(), {"-port", std::to_string(FreePort())});
        servers.push_back(std::make_unique<Process>(command, NoDisplay));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [option, value, taken, cannotOpen] = cases[i];
        Process& server = *servers[i];
        const bool starts = cannotOpen.empty();
        if (starts) {
            EXPECT_TRUE(server.AwaitOutput(fmt::format("(do {} igrača", *taken))) << value;
            // Only a server that has started needs a signal to end; the others leave by themselves
            // with 1.
            server.Signal(SIGINT);
        }
        EXPECT_EQ(server.Wait(), starts ? 0 : 1) << value;
        const std::string output = server.Output();
        EXPECT_EQ(Text::Contains(output, fmt::format("[SERVER] Ne mogu otvoriti port {} ", cannotOpen)), !starts)
            << output;
        // A replaced value is warned of once. A port that is too high counts as taken, so it gets
        // the error about opening and no warning.
        EXPECT_EQ(Count(output, "warning: [SERVER] Opcija "), taken ? 1 : 0) << output;
        EXPECT_EQ(Text::Contains(output, fmt::format("a ne „{}“: uzimam {}.", value, taken.value_or(0))),
                  taken.has_value())
            << output;
        EXPECT_FALSE(Text::Contains(output, "Upotreba")) << value;
    }
}

TEST(RealGame, AServerKeepsItsPasswordAsAPlayerTypesItInTheGame) {
    // The bar is dropped but the space before it stays, so "x |" is kept as "x " and "x" alone is
    // refused. A no-break space is kept as a plain one. What a player sends is compared as it
    // comes: spaces around the right password make it wrong.
    const struct {
        std::string hosts;
        std::vector<std::pair<std::string_view, std::string_view>> sentAndAnswer;
    } servers[] = {
        {"tajna", {{" tajna ", "DENY|Pogrešna lozinka servera."}, {"tajna", "WELCOME|"}}},
        {"x |", {{"x", "DENY|Pogrešna"}, {"x ", "WELCOME|"}}},
        {"N\u00A0B", {{"N\u00A0B", "DENY|Pogrešna"}, {"N B", "WELCOME|"}}},
    };
    for (const auto& [hosts, sentAndAnswer] : servers) {
        const int port = FreePort();
        Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port), "-password", hosts},
                       NoDisplay);
        ASSERT_TRUE(server.AwaitOutput("radi na UDP portu")) << hosts;
        for (const auto& [sent, answer] : sentAndAnswer) {
            Peer player(port);
            player.Send(fmt::format("HELLO|2|Ana|{}", sent));
            EXPECT_TRUE(player.Next().starts_with(answer)) << hosts << " / " << sent;
        }
    }
}

TEST(RealGame, PlayersWhoJoinFromOneAddressAtOnceAreWelcomedInTurnWhateverElseItAsks) {
    const int port = FreePort();
    Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port)}, NoDisplay);
    ASSERT_TRUE(server.AwaitOutput("radi na UDP portu"));
    Peer household[3] = {Peer(port), Peer(port), Peer(port)};
    // All three come from one address at the same moment and under the same name. Each must be
    // welcomed in the end, even if the server makes some of them wait.
    for (Peer& player : household) player.Send("HELLO|2|Gost");
    for (Peer& player : household) EXPECT_TRUE(player.Await("WELCOME|").starts_with("WELCOME|"));
    // The server logs a join after it has sent the welcome.
    EXPECT_TRUE(server.AwaitOutput("Gost je ušao (3/"));
    // Exactly three, so no hello was counted twice.
    EXPECT_EQ(Count(server.Output(), "Gost je ušao"), 3);

    // One more while the household's server list asks and asks: it is welcomed before the asking is over.
    Peer asker(port), latecomer(port);
    latecomer.Send("HELLO|2|Iva");
    bool welcomed = false;
    EXPECT_TRUE(Eventually(
        [&] {
            // Up to 20 questions every 10 milliseconds, all from the latecomer's address. If they
            // used up the same allowance as a hello, Iva would not get in.
            for (int i = 0; i < 20; ++i) asker.Send("INFO?");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (const std::string& text : latecomer.TakeArrived()) welcomed = welcomed || text.starts_with("WELCOME|");
            return welcomed;
        },
        9));
    // The asker is answered only now and then, far less often than it asked.
    EXPECT_LT(asker.TakeArrived().size(), 50u);
}

TEST(RealGame, WithNoDisplayItSaysSoAndFails) {
    // Without -server the game needs a window, so it has to give the reason and end with 1 instead
    // of hanging or crashing.
    Process game({Built("MorvenaTrusa")}, NoDisplay);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_TRUE(Text::Contains(game.Output(), "error: There is no display")) << game.Output();
}

}  // namespace mt
