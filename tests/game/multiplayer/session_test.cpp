/*
 * Tests the rules of HostSession and ClientSession without sockets, threads or a clock. Each
 * message goes in as a text with its sender and a time in seconds, and what comes back is a list
 * of Effects: texts to send, chat and log lines, moves, failures. Handle gives the immediate
 * answers; Tick gives what waits for time to pass, such as queued joins, rosters, beats, removals
 * and summaries for the log. As the time is an argument, floods and time-outs run exactly and at
 * once, but a session must be given times that never go back.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "game/multiplayer/client_session.h"
#include "game/multiplayer/host_session.h"

namespace mt {
namespace {

using Texts = std::vector<std::string>;

constexpr Endpoint Ana{Endpoint::Loopback, 1001};
// Edo has another address than Ana, not just another port, because the host limits joins and
// answers by address. At one address the two would wait for each other.
constexpr Endpoint Edo{Endpoint::Loopback + 1, 1002};
constexpr Endpoint Server{0xCB007107, 7777};

// Collects, in order, the texts that have this receiver on their list. One Outgoing may go to
// several receivers, so the same effect can show up for Ana and for Edo.
Texts SentTo(Endpoint receiver, const Effects& effects) {
    Texts texts;
    for (const Effect& effect : effects) {
        const auto* outgoing = std::get_if<Outgoing>(&effect);
        if (outgoing && std::ranges::count(outgoing->receivers, receiver)) texts.push_back(outgoing->text);
    }
    return texts;
}

/// With a sign of life from everybody.
Effects Tick(HostSession& host, double now) {
    // The pings come before the tick, since the tick removes those who have been silent too long.
    // So even a test that leaves half a minute between two ticks keeps both clients.
    for (const Endpoint client : {Ana, Edo}) host.Handle({"PING", client}, now);
    return host.Tick(now);
}

// Gives a copy of the first effect of this kind, or nothing if there is none. Callers that
// dereference it straight away rely on the effect being there.
template <class Kind>
std::optional<Kind> First(const Effects& effects) {
    for (const Effect& effect : effects) {
        if (const Kind* match = std::get_if<Kind>(&effect)) return *match;
    }
    return {};
}

}  // namespace

TEST(HostSession, APlayingHostCountsItselfAndASecondHelloKeepsItsPlace) {
    // With a player name the host itself takes place 1 of 2, so Ana fills the game and Edo is
    // refused.
    HostSession host({.maxPlayers = 2, .playerName = "Zirko"}, 0);
    const Texts welcome = SentTo(Ana, host.Handle({"HELLO|2| Ana ", Ana}, 0));
    const int id = host.Players().rbegin()->first;
    EXPECT_EQ(welcome, (Texts{fmt::format("WELCOME|{}", id), "PLAYER|1|Zirko", fmt::format("PLAYER|{}|Ana", id)}));
    EXPECT_EQ(SentTo(Edo, host.Handle({"HELLO|2|Edo", Edo}, 0)), Texts{"DENY|Igra je puna."});
    // The game is full, but Ana has her place already: she gets the same id and roster again
    // instead of a refusal.
    EXPECT_EQ(SentTo(Ana, host.Handle({"HELLO|2|Ana", Ana}, 1)), welcome);

    HostSession later({}, 0);
    later.Handle({"HELLO|2|", Ana}, 0);
    // Ids go on from one session to the next, so tests read them from the roster instead of
    // assuming a number. Without a player name the host is not in the roster, and an empty name is
    // replaced.
    EXPECT_EQ(later.Players(), (Roster{{id + 1, "Igrač"}}));
}

TEST(HostSession, AHelloFromAClientIsAnsweredToItsSenderAloneOnceASecondAndKeepsItsName) {
    HostSession host({.playerName = "Zirko"}, 0);
    host.Handle({"HELLO|2|Edo", Edo}, 0);
    const Effects first = host.Handle({"HELLO|2|Ana", Ana}, 0);
    const Roster joined = host.Players();
    const struct {
        double time;
        std::string_view name;
        // The second is counted from the last answer, not the last question: after the answer at
        // 1, the hello at 1.9 is ignored, and still the one at 2.2 is answered. The other names in
        // these hellos change nothing.
        bool answered;
    } asked[] = {{0.5, "Ana", false},  {1, "Ana2", true},  {1, " Ana", false},
                 {1.9, "Ana3", false}, {2.2, "Ana", true}, {2.3, "Ana4", false}};
    for (const auto& [time, name, answered] : asked) {
        const Effects effects = host.Handle({fmt::format("HELLO|2|{}", name), Ana}, time);
        EXPECT_EQ(SentTo(Ana, effects), answered ? SentTo(Ana, first) : Texts{}) << time;
        // Edo must get nothing: every effect is a text for Ana.
        EXPECT_EQ(effects.size(), SentTo(Ana, effects).size()) << time;
        EXPECT_EQ(host.Players(), joined) << time;
    }
}

TEST(HostSession, SendersAtOneAddressJoinOneASecondAndGetTheirRostersOneASecond) {
    HostSession host({.maxPlayers = 64, .playerName = "Zirko"}, 0);
    host.Handle({"HELLO|2|Edo", Edo}, 0);
    constexpr uint16_t Ports[] = {2001, 2002, 2003, 2004};
    std::map<uint16_t, Texts> received;
    const auto note = [&](const Effects& effects) {
        for (const uint16_t port : Ports)
            std::ranges::move(SentTo({Ana.address, port}, effects), std::back_inserter(received[port]));
    };
    const auto hello = [&](uint16_t port, double now) {
        // The four share Ana's address and differ by port alone, so they share one allowance.
        note(host.Handle({fmt::format("HELLO|2|Gost{}", port), {Ana.address, port}}, now));
    };
    // All at once: they take turns, a second each, in the order that they came.
    for (const uint16_t port : Ports) hello(port, 1);
    const struct {
        double time;
        size_t welcomed;
    } turns[] = {{1, 1}, {1.9, 1}, {2, 2}, {2.9, 2}, {3, 3}, {4, 4}};
    for (const auto& [time, welcomed] : turns) {
        note(Tick(host, time));
        // Whoever waits hears nothing until his turn, so the first `welcomed` ports, and no
        // others, have received something. This also proves that turns go by arrival.
        for (size_t i = 0; i < std::size(Ports); ++i) EXPECT_EQ(received[Ports[i]].empty(), i >= welcomed) << time;
        // The two others are the host's own player and Edo.
        EXPECT_EQ(host.Players().size(), 2 + welcomed) << time;
    }
    EXPECT_EQ(host.Players().rbegin()->second, "Gost2004");

    // From here all four are players who say hello again. Each is welcomed at once, but the
    // roster, being longer, goes to one of them a second. The host's own line in it marks a whole
    // roster.
    received.clear();
    for (const uint16_t port : Ports) hello(port, 6);
    for (const uint16_t port : Ports) EXPECT_TRUE(received[port].front().starts_with("WELCOME|")) << port;
    const struct {
        double time;
        int rosters;  ///< How many of the four have theirs again.
    } ticks[] = {{6, 1}, {6.9, 1}, {7, 2}, {7.5, 2}, {8.1, 3}, {9.2, 4}, {12, 4}};
    for (const auto& [time, rosters] : ticks) {
        note(Tick(host, time));
        int whole = 0;
        for (const uint16_t port : Ports) whole += std::ranges::count(received[port], "PLAYER|1|Zirko");
        EXPECT_EQ(whole, rosters) << time;
    }
}

TEST(HostSession, AnAddressThatHasNotJoinedIsToldAFewThingsASecondWhateverItSends) {
    const struct {
        std::string_view message;
        double perSecond, seconds;
        // An address may have 8 answers at once and 3 more a second: two seconds of flood give at
        // most 8 + 2 * 3 = 14, ten seconds 8 + 10 * 3 = 38.
        size_t mostAnswers;
    } floods[] = {
        {"INFO?", 1, 1, 1},
        {"INFO?", 5000, 1, 8 + 3},
        {"HELLO", 3000, 1, 8 + 3},
        {"HELLO|3|Iva|tajna", 1500, 2, 8 + 2 * 3},
        {"HELLO|2|Iva|laž", 100, 10, 8 + 10 * 3},
    };
    for (const auto& [message, perSecond, seconds, mostAnswers] : floods) {
        HostSession host({.serverName = std::string(32, 'x'), .password = "tajna", .maxPlayers = 64}, 0);
        host.Handle({"HELLO|2|Edo|tajna", Edo}, 0);
        size_t answers = 0;
        const int sent = static_cast<int>(perSecond * seconds);
        for (int i = 0; i < sent; ++i) {
            const double now = 1 + i / perSecond;
            // The flood is spread over 64 ports, so a limit for each port instead of each address
            // would fail here.
            const Endpoint sender{Ana.address, static_cast<uint16_t>(3000 + i % 64)};
            Effects effects = host.Handle({std::string(message), sender}, now);
            std::ranges::move(host.Tick(now), std::back_inserter(effects));
            for (uint16_t port = 3000; port < 3064; ++port) answers += SentTo({Ana.address, port}, effects).size();
            // Edo is kept alive through the longest flood, which lasts ten seconds.
            host.Handle({"PING", Edo}, now);
        }
        EXPECT_LE(answers, mostAnswers) << message << " " << perSecond;
        // The limit must not silence the address altogether: the first eight, or all if fewer were
        // sent, have their answers.
        EXPECT_GE(answers, std::min<size_t>(sent, 8)) << message << " " << perSecond;
        // Nobody else's answers are among them.
        EXPECT_EQ(SentTo(Edo, host.Handle({"INFO?", Edo}, 1 + seconds)),
                  Texts{fmt::format("INFO|{}|{}|64|1|2|1", std::string(32, 'x'), host.Players().size())});
    }
}

TEST(HostSession, SixtyFourPortsOfOneAddressThatSayHelloAndNothingMoreAreToldLittle) {
    HostSession host({.maxPlayers = 64}, 0);
    host.Handle({"HELLO|2|Edo", Edo}, 0);
    std::vector<Endpoint> ports;
    for (uint16_t port = 3000; port < 3064; ++port) ports.push_back({Ana.address, port});
    size_t told = 0;
    const auto note = [&](const Effects& effects) {
        for (const Endpoint port : ports) told += SentTo(port, effects).size();
    };
    for (const Endpoint port : ports) note(host.Handle({"HELLO|2|Gost", port}, 1));
    size_t mostPlayers = 0;
    for (double now = 1; now < 25; now += 1.0 / 30) {
        // Only Edo gives signs of life. The nine join from second 1 to second 9 and never speak
        // again; the first is dropped only after ten silent seconds, so for a while all nine are
        // in together, and by 25 all are gone.
        host.Handle({"PING", Edo}, now);
        note(host.Tick(now));
        mostPlayers = std::max(mostPlayers, host.Players().size());
    }
    // One joins, and the queue's eight after it, a second apart. Each has a welcome, a roster of at most ten, the news
    // of the others that join and leave, and the beats until it is gone.
    constexpr size_t Joined = 1 + 8;
    EXPECT_EQ(mostPlayers, 1 + Joined);
    // That is 9 * (1 + 10 + 18 + 6) = 315 texts at most for 64 hellos.
    EXPECT_LE(told, Joined * (1 + 10 + 2 * Joined + 6));
    EXPECT_EQ(host.Players().size(), 1u);
}

TEST(HostSession, ANewcomerAmongAFloodOfStatusQuestionsFromItsAddressIsAdmittedAsSoonAsWithout) {
    const struct {
        double perSecond;  ///< Of the questions.
        double helloAt;
    } floods[] = {{0, 1}, {2000, 1}, {2000, 5}, {30, 2}};
    for (const auto& [perSecond, helloAt] : floods) {
        HostSession host({.maxPlayers = 64, .playerName = "Zirko"}, 0);
        const Endpoint asker{Ana.address, 4000}, newcomer{Ana.address, 4001};
        std::optional<double> welcomed, rostered;
        for (double now = 0; now < helloAt + 3; now += 1.0 / 30) {
            Effects effects;
            // The questions come before the hello within the same frame, so they have the first
            // chance to use up what the address may have.
            for (int i = 0; i < perSecond / 30; ++i)
                std::ranges::move(host.Handle({"INFO?", asker}, now), std::back_inserter(effects));
            // Frames are 1/30 apart, so only the one nearest to `helloAt` is within half a frame,
            // and the hello is sent once.
            if (std::abs(now - helloAt) < 1.0 / 60)
                std::ranges::move(host.Handle({"HELLO|2|Iva", newcomer}, now), std::back_inserter(effects));
            std::ranges::move(host.Tick(now), std::back_inserter(effects));
            for (const std::string& text : SentTo(newcomer, effects)) {
                if (text.starts_with("WELCOME|") && !welcomed) welcomed = now;
                if (text == "PLAYER|1|Zirko" && !rostered) rostered = now;
            }
        }
        ASSERT_TRUE(welcomed && rostered) << perSecond << " " << helloAt;
        // The welcome and the roster may come in different frames; both have to be there within a
        // turn of one second and a few frames.
        EXPECT_LE(*rostered - helloAt, 1.1) << perSecond << " " << helloAt;
    }
}

TEST(HostSession, ANewcomerWhoIsRefusedHearsWhyWhileOthersFromHisAddressWaitTheirTurns) {
    const struct {
        int maxPlayers;
        std::string_view hello;
        std::string_view refusal;
    } cases[] = {
        {.maxPlayers = 64, .hello = "HELLO|2|Iva|tajn", .refusal = "DENY|Pogrešna lozinka servera."},
        {.maxPlayers = 2, .hello = "HELLO|2|Iva|tajna", .refusal = "DENY|Igra je puna."},
        {.maxPlayers = 64, .hello = "HELLO|1|Iva|tajna", .refusal = "DENY|Različita verzija igre — ažuriraj igru."},
    };
    for (const auto& [maxPlayers, hello, refusal] : cases) {
        HostSession host({.password = "tajna", .maxPlayers = maxPlayers, .playerName = "Zirko"}, 0);
        // Two join at once from one address: the first is welcomed, the second waits a second for his turn.
        host.Handle({"HELLO|2|Edo|tajna", {Ana.address, 3001}}, 1);
        host.Handle({"HELLO|2|Mia|tajna", {Ana.address, 3002}}, 1);
        const Endpoint refused{Ana.address, 3003};
        // At 1.2 the address has no turn free before 2. A refusal must therefore come straight
        // from Handle and not wait in the queue.
        EXPECT_EQ(SentTo(refused, host.Handle({std::string(hello), refused}, 1.2)), Texts{std::string(refusal)})
            << hello;
    }
}

TEST(HostSession, RelaysAClientNoFasterThanAGameSendsAndOnlyTheFieldsOfItsMessage) {
    const struct {
        double perSecond;
        int sent, mostRelayed;
    } floods[] = {{15, 150, 150}, {30, 300, 300}, {20'000, 20'000, 38}, {1e9, 100, 8}};
    // Each kind of message may come 8 at once and 30 a second. A game's own pace passes whole,
    // 20,000 within a second shrink to 8 + 30 = 38, and 100 in almost no time to 8.
    for (const auto& [perSecond, sent, mostRelayed] : floods) {
        HostSession host({}, 0);
        host.Handle({"HELLO|2|Ana", Ana}, 0);
        host.Handle({"HELLO|2|Edo", Edo}, 0);
        int relayed = 0;
        for (int i = 0; i < sent; ++i) {
            const double now = 1 + i / perSecond;
            relayed += SentTo(Edo, host.Handle({"STATE|2|1|2|3|90|run|4|0|3", Ana}, now)).size();
            relayed += SentTo(Edo, host.Handle({"VEH|2|5|1|2|3|45", Ana}, now)).size();
        }
        EXPECT_LE(relayed, 2 * mostRelayed) << perSecond;
        // STATE and VEH have allowances of their own, hence the double; the 2 leaves each kind one
        // message for rounding.
        EXPECT_GE(relayed, 2 * std::min(mostRelayed, sent) - 2) << perSecond;
    }

    HostSession host({}, 0);
    host.Handle({"HELLO|2|Ana", Ana}, 0);
    host.Handle({"HELLO|2|Edo", Edo}, 0);
    const int ana = host.Players().begin()->first;
    const std::string noise(3600, '\x07');
    // The host writes the message anew from what it has read. The sender's own id replaces the 9,
    // so nobody can move another player; an unknown movement becomes "idle", numbers get their
    // fixed form, a missing last field becomes 0 and surplus fields are dropped.
    const Texts relayed[] = {
        SentTo(Edo, host.Handle({"STATE|9|1|2|3|90|" + noise + "|4|0|3|" + noise, Ana}, 1)),
        SentTo(Edo, host.Handle({"STATE|9| 1e0 |2.004|3|90|swim|4|0", Ana}, 2)),
        SentTo(Edo, host.Handle({"VEH|9|5|1|2|3|45|" + noise, Ana}, 3)),
    };
    EXPECT_EQ(relayed[0], Texts{fmt::format("STATE|{}|1.00|2.00|3.00|90.0|idle|4.00|0.00|3", ana)});
    EXPECT_EQ(relayed[1], Texts{fmt::format("STATE|{}|1.00|2.00|3.00|90.0|swim|4.00|0.00|0", ana)});
    EXPECT_EQ(relayed[2], Texts{fmt::format("VEH|{}|5|1.00|2.00|3.00|45.0", ana)});
}

TEST(HostSession, RelaysChatAsFastAsAPersonTypesAndLogsWhatCameFasterInALineAHurry) {
    const struct {
        double perSecond, seconds;
        int mostRelayed;
        // A sender may chat 5 lines at once and one more a second: 5 + 1 = 6 for the short flood,
        // 5 + 150 = 155 for the long one. The dropped ones are summed up, so 150 seconds of flood
        // make three lines in the log and not one for each message.
        size_t reports;
    } senders[] = {{1, 30, 30, 0}, {3000, 1, 6, 1}, {1000, 150, 155, 3}};
    for (const auto& [perSecond, seconds, mostRelayed, reports] : senders) {
        HostSession host({.playerName = "Zirko"}, 0);
        host.Handle({"HELLO|2|Ana", Ana}, 0);
        host.Handle({"HELLO|2|Edo", Edo}, 0);
        int relayed = 0, shown = 0, logged = 0;
        Texts told;
        const auto note = [&](const Effects& effects) {
            for (const std::string& text : SentTo(Edo, effects)) relayed += text.starts_with("CHAT");
            for (const Effect& effect : effects) {
                shown += std::holds_alternative<ChatLine>(effect);
                const auto* line = std::get_if<ServerLogLine>(&effect);
                if (line && line->text.starts_with("chat ")) ++logged;
                if (line && line->text.starts_with("odbačene")) told.push_back(line->text);
            }
        };
        const int sent = static_cast<int>(perSecond * seconds);
        for (int i = 0; i < sent; ++i) {
            const double now = 1 + i / perSecond;
            note(host.Handle({fmt::format("CHAT|2|poruka {}", i), Ana}, now));
            if (i % 100 == 0) note(Tick(host, now));
        }
        // Ticks go on after the last message, as the final summary comes only once the sender has
        // been quiet for a while.
        for (double now = 1 + seconds; now < 10 + seconds; now += 0.1) note(Tick(host, now));

        EXPECT_LE(relayed, mostRelayed) << perSecond;
        EXPECT_GE(relayed, std::min(mostRelayed - 1, sent)) << perSecond;
        // What the host shows and logs is exactly what it relays; a dropped line appears nowhere.
        EXPECT_EQ(shown, relayed) << perSecond;
        EXPECT_EQ(logged, relayed) << perSecond;
        ASSERT_EQ(told.size(), reports) << perSecond;
        int dropped = 0;
        // The 9 is the length of "u chatu: ", after which the number stands. The numbers of all
        // summaries together must account for every dropped line.
        for (const std::string& line : told) dropped += std::stoi(line.substr(line.find("u chatu: ") + 9));
        EXPECT_EQ(dropped, sent - relayed) << perSecond;
    }
    HostSession host({}, 0);
    host.Handle({"HELLO|2|Ana", Ana}, 0);
    // Seven at the same moment: five pass, so the summary tells of two.
    for (int i = 0; i < 7; ++i) host.Handle({"CHAT|2|brzo", Ana}, 1);
    EXPECT_EQ(
        First<ServerLogLine>(host.Tick(3))->text,
        fmt::format("odbačene poruke igrača {} (Ana) u chatu: 2, šalje ih prebrzo", host.Players().begin()->first));
}

TEST(HostSession, ABlankChatLineIsNeitherRelayedNorLoggedNorCounted) {
    HostSession host({}, 0);
    host.Handle({"HELLO|2|Ana", Ana}, 0);
    host.Handle({"HELLO|2|Edo", Edo}, 0);
    // Spaces of several kinds, a zero-width space and a mark that turns the direction of writing
    // are all blank. In the last one the text is a single space, and the x is a surplus field.
    for (const std::string_view text :
         {"CHAT|2|", "CHAT|2|   ", "CHAT|2|\t\n", "CHAT|2|\u200B\u3000\u00A0\u202E", "CHAT|2| |x"}) {
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(host.Handle({std::string(text), Ana}, 1).empty()) << text;
    }
    // Fifty blank lines came at this same moment, and still all five are relayed, so the blanks
    // took nothing from the allowance. The tick shows that they are not reported as dropped
    // either.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SentTo(Edo, host.Handle({"CHAT|2| a ", Ana}, 1)).size(), 1u);
    EXPECT_FALSE(First<ServerLogLine>(Tick(host, 5)));
}

/// How many rejected moves a line of the log tells of.
int MovesTold(const std::string& line) {
    // A summary has its count after the name in brackets, as in "(Ana): 3, ..."; the line for a
    // single move has no such colon and stands for one.
    const size_t count = line.find("): ");
    return count == line.npos ? 1 : std::stoi(line.substr(count + 3));
}

TEST(HostSession, TellsTheLogOfRejectedMovesInALineAHurry) {
    const struct {
        double perSecond, seconds;
        size_t lines;
    } jumpers[] = {{1, 1, 1}, {100, 10, 1}, {1000, 130, 3}};
    for (const auto& [perSecond, seconds, lines] : jumpers) {
        HostSession host({}, 0);
        host.Handle({"HELLO|2|Ana", Ana}, 0);
        host.Handle({"HELLO|2|Edo", Edo}, 0);
        // This is the place that the first jump is measured from.
        host.Handle({"STATE|2|0|0|0|0|run|0|0", Ana}, 0.5);
        int rejected = 0;
        Texts told;
        const auto note = [&](const Effects& effects) {
            for (const Effect& effect : effects) {
                rejected += std::holds_alternative<MoveRejected>(effect);
                const auto* line = std::get_if<ServerLogLine>(&effect);
                if (line && Text::Contains(line->text, "sumnjiv")) told.push_back(line->text);
            }
        };
        const int sent = static_cast<int>(perSecond * seconds);
        for (int i = 0; i < sent; ++i) {
            const double now = 1 + i / perSecond;
            // Ana alternates between 1000 metres away and her last accepted place, so the jumps
            // are rejected and the returns are not.
            note(host.Handle({fmt::format("STATE|2|{}|0|0|0|run|0|0", i % 2 ? 0 : 1000), Ana}, now));
            if (i % 100 == 0) note(Tick(host, now));
        }
        for (double now = 1 + seconds; now < 10 + seconds; now += 0.1) note(Tick(host, now));
        ASSERT_EQ(told.size(), lines) << perSecond;
        int sum = 0;
        for (const std::string& line : told) sum += MovesTold(line);
        // However few the lines, their counts must add up to the moves that were rejected.
        EXPECT_EQ(sum, rejected) << perSecond;
        const int ana = host.Players().begin()->first;
        if (sent == 1) {
            // From 0 at 0.5 to 1000 at 1 is 1000 metres in half a second, so 2000 m/s.
            EXPECT_EQ(told[0], fmt::format("odbačen sumnjiv pomak igrača {} (2000 m/s)", ana));
        }
    }
    // One who leaves in a hurry has it told before he goes.
    HostSession host({}, 0);
    host.Handle({"HELLO|2|Ana", Ana}, 0);
    host.Handle({"STATE|2|0|0|0|0|run|0|0", Ana}, 0.5);
    // A rejected place is not remembered, so all three are measured from 0 and give 900 / 0.5 =
    // 1800 m/s.
    for (int i = 0; i < 3; ++i) host.Handle({"STATE|2|900|0|0|0|run|0|0", Ana}, 1);
    const int ana = host.Players().begin()->first;
    EXPECT_EQ(First<ServerLogLine>(host.Handle({"LEAVE", Ana}, 1))->text,
              fmt::format("odbačeni sumnjivi pomaci igrača {} (Ana): 3, najbrži 1800 m/s", ana));
}

TEST(HostSession, NamesLoseWhatShowsNothingOrTurnsTheLineAround) {
    // A mark that turns the direction is dropped, while a zero-width character inside a name
    // becomes a space. A name with nothing visible falls back to "Igrač". In the last one the cut
    // for length falls before the b, and the spaces left at the end go too.
    const struct {
        std::string_view sent, kept;
    } names[] = {
        {"\u202Enbasa", "nbasa"},     {"Gost\u202E", "Gost"},
        {"A\u200Bn\u200Da", "A n a"}, {"\u00A0\u3000\u2007\u200B", "Igrač"},
        {"\uFEFF", "Igrač"},          {"Ana                    b", "Ana"},
    };
    for (const auto& [sent, kept] : names) {
        HostSession host({}, 0);
        host.Handle({fmt::format("HELLO|2|{}", sent), Ana}, 0);
        EXPECT_EQ(host.Players().begin()->second, kept) << sent;
    }
}

TEST(HostSession, TheMoveTestDropsJumpsUntilItHasForgottenTheLastPlace) {
    // 2 metres in 0.01 seconds pass, though that is 200 m/s, so a short step is not judged by
    // speed; 50 metres in 0.49 do not. The last accepted place, from 0.01, still counts at 2.9 and
    // is forgotten by 3.1, when the same 900 passes.
    const struct {
        double time;
        std::string_view x;
        bool relayed;
    } steps[] = {{0, "0", true},    {0.01, "2", true},   {0.5, "52", false},
                 {1, "NaN", false}, {2.9, "900", false}, {3.1, "900", true}};
    HostSession host({}, 0);
    host.Handle({"HELLO|2|Ana", Ana}, 0);
    for (const auto& [time, x, relayed] : steps) {
        const Effects effects = host.Handle({fmt::format("STATE|2|{}|0|0|0|run|0|0", x), Ana}, time);
        EXPECT_EQ(First<PlayerState>(effects).has_value(), relayed) << time;
    }
}

TEST(HostSession, ASilentClientIsRemovedAtTheNextBeat) {
    HostSession host({}, 0);
    host.Handle({"HELLO|2|Ana", Ana}, 0);
    host.Handle({"HELLO|2|Edo", Edo}, 0);
    const int ana = host.Players().begin()->first;
    host.Handle({"PING", Edo}, 9);
    // Ana has been silent for 10.5 seconds, Edo for 1.5. The beat and the news of her leaving come
    // from the same tick, and her name must still be known for the chat line.
    const Effects effects = host.Tick(10.5);
    EXPECT_EQ(SentTo(Edo, effects), (Texts{"PING", fmt::format("LEFT|{}", ana)}));
    EXPECT_EQ(First<ChatLine>(effects)->text, "Ana je napustio igru.");
}

TEST(ClientSession, GivesUpOnAHostThatNeverAnswersOrFallsSilent) {
    ClientSession ignored(Server, "Ana", 0);
    // This welcome comes from another address than the one asked, so the client goes on waiting
    // until its ten seconds are over.
    ignored.Handle({"WELCOME|2", Edo}, 1);
    EXPECT_TRUE(ignored.Tick(9.9).empty());
    EXPECT_TRUE(First<JoinFailed>(ignored.Tick(10.1)));

    ClientSession joined(Server, "Ana", 0);
    // Here only the port differs, which is accepted, yet the client's own messages still go to the
    // port it was given.
    joined.Handle({"WELCOME|2", {Server.address, 5}}, 1);
    EXPECT_EQ(SentTo(Server, joined.Tick(10.1)), Texts{"PING|2"});
    // Silence counts from the last message heard, at 1: 9.1 seconds are still fine, 11.2 are too
    // many.
    EXPECT_TRUE(First<HostGone>(joined.Tick(12.2)));
}

TEST(ClientSession, KeepsNoMorePlayersThanAServerHoldsWhateverTheHostSays) {
    ClientSession client(Server, "Ana", 0);
    EXPECT_TRUE(First<Welcomed>(client.Handle({"WELCOME|2", Server}, 0)));
    for (int id = 3; id <= 20'002; ++id) {
        const double now = id / 1000.0;
        client.Handle({fmt::format("PLAYER|{}|Bot{}", id, id), Server}, now);
        // Once in the game, a further welcome is ignored and cannot change the client's own id.
        EXPECT_FALSE(First<Welcomed>(client.Handle({fmt::format("WELCOME|{}", id), Server}, now))) << id;
    }
    EXPECT_EQ(client.Players().size(), 64u);
    EXPECT_EQ(client.Players().at(2), "Ana");
    // The client itself is 2, and the ids 3 to 65 fill the other 63 of the 64 places.
    EXPECT_EQ(client.Players().rbegin()->first, 65);

    // One who leaves frees one place: 30000 gets it, and 30001 finds the game full again.
    client.Handle({"LEFT|3", Server}, 30);
    client.Handle({"PLAYER|30000|Iva", Server}, 30);
    client.Handle({"PLAYER|30001|Edo", Server}, 30);
    EXPECT_EQ(client.Players().size(), 64u);
    EXPECT_TRUE(client.Players().contains(30000));
}

TEST(ClientSession, SendsThePasswordAsTypedButForItsBarsAndIsWelcomedWhereItMatchesTheHosts) {
    const struct {
        std::string_view hosts, typed, sent;
        bool welcomed;
    } cases[] = {
        {"tajna", "tajna", "tajna", true},
        {"tajna", " tajna ", " tajna ", false},
        {" tajna ", "tajna", "tajna", true},
        {"x |", "x |", "x ", true},
        {"x |", "x", "x", false},
        {"t|ajna", "t|ajna", "tajna", true},
        // As the player's text field turns what he types: a no-break space, a zero-width space, a soft hyphen.
        {"N\u00A0B", "N B", "N B", true},
        {"N\u200BB\u00AD", "N B", "N B", true},
    };
    for (const auto& [hosts, typed, sent, welcomed] : cases) {
        HostSession host({.password = Wire::HostPassword(hosts)}, 0);
        const ClientSession client(Server, "Ana", 0);
        const std::string hello = client.Hello(typed).text;
        EXPECT_EQ(hello, fmt::format("HELLO|2|Ana|{}", sent));
        const Texts answer = SentTo(Ana, host.Handle({hello, Ana}, 0));
        EXPECT_TRUE(answer.at(0).starts_with(welcomed ? "WELCOME|" : "DENY|Pogrešna lozinka servera.")) << typed;
    }
}

TEST(ClientSession, TakesNothingUnsoundFromTheHost) {
    ClientSession client(Server, "Ana", 0);
    client.Handle({"WELCOME|2", Server}, 0);
    client.Handle({"PLAYER|3|E\ndo\xFF", Server}, 0);
    // In turn: an empty text, missing or unreadable fields, a player not in the game, the client's
    // own id, a number too large, one that is infinite, a last field that is no number, and a
    // vehicle with a bad or missing angle. None may have an effect.
    for (const char* text :
         {"", "PLAYER|4", "LEFT|x", "CHAT|9|who", "STATE|2|0|0|0|0|idle|0|0", "STATE|3|0|1e30|0|0|idle|0|0",
          "STATE|3|0|0|0|0|idle|inf|0", "STATE|3|0|0|0|0|idle|0|0|x", "VEH|3|1|0|0|0|nan", "VEH|3|1|0|0|0"}) {
        EXPECT_TRUE(client.Handle({text, Server}, 0).empty()) << text;
    }
    const ChatLine line = *First<ChatLine>(client.Handle({"CHAT|3|" + std::string(200, 'a'), Server}, 0));
    // The line break became a space, and the byte that is not valid UTF-8 the replacement
    // character.
    EXPECT_EQ(line.name, "E do\uFFFD");
    EXPECT_EQ(line.text.size(), 140u);
    // A refusal without a reason still needs a text to show.
    EXPECT_EQ(First<JoinFailed>(client.Handle({"DENY", Server}, 0))->reason, "Odbijeno.");
}

}  // namespace mt
