/*
 * Starts the game's executable as a dedicated server and measures it from outside, first idle and
 * then with a crowd of clients. The processor time and memory are read from the server's process,
 * so the clients' own work here does not count. The steps build on each other: the server must
 * answer before it is measured idle, and the crowd joins only after that and before its walk is
 * measured.
 */
#include <fmt/format.h>

#include <list>
#include <thread>

#include "playtest/bench/bench.h"
#include "playtest/bench/measure.h"
#include "support/peer.h"
#include "support/process.h"

namespace mt::Bench {
namespace {

constexpr double LongestStartSeconds = 10;
constexpr double IdleSeconds = 5;
constexpr int Clients = 64;
constexpr int StatesPerSecond = 15;
constexpr int BusySeconds = 5;
constexpr double StragglerSeconds = 1;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// The share of one core, in per cent, that a process takes while something is done.
double LoadOf(const Process& process, const std::function<void()>& meanwhile) {
    const Stopwatch watch;
    const double before = ProcessorSeconds(process.Id());
    meanwhile();
    return (ProcessorSeconds(process.Id()) - before) / watch.Seconds() * 100;
}

void AwaitAnswer(int port) {
    Peer asker(port);
    const Stopwatch waited;
    // Asks again after each wait without an answer, since a question sent before the server
    // listens may go unheard.
    do {
        Require(waited.Seconds() < LongestStartSeconds, "The server does not answer.");
        asker.Send("INFO?");
    } while (asker.Next(2).empty());
}

/// A full server's players, who all walk and count the states that they get of each other.
class Crowd {
public:
    explicit Crowd(int port) {
        // All greetings go out before any welcome is awaited, so the server has to take the whole
        // crowd at once.
        for (int i = 0; i < Clients; ++i) _clients.emplace_back(port).Send(fmt::format("HELLO|2|Igrac{}|", i));
        for (Peer& client : _clients) Require(!client.Await("WELCOME").empty(), "The server let a client wait.");
    }

    void Walk() {
        const Stopwatch watch;
        for (int beat = 0; beat < BusySeconds * StatesPerSecond; ++beat) {
            for (Peer& client : _clients) {
                client.Send(fmt::format("STATE|0|{:.2f}|0.00|2.00|90.0|run|4.20|0.00|1", beat * 0.28));
                // Each state is owed to the other 63 clients, so a beat adds 64 * 63 = 4032 and
                // the 75 beats add 302,400.
                _due += Clients - 1;
            }
            // Sleeps until a moment counted from the start, so delays do not add up: if the first
            // beat took 20 ms to send, about 47 of its 67 ms are left. A beat that is late does
            // not sleep.
            Sleep((beat + 1.0) / StatesPerSecond - watch.Seconds());
            Listen();
        }
    }

    // To be called after Walk, as it divides by the states due. The last ones get a second to
    // arrive before they count as lost.
    double LostPerCent() {
        Sleep(StragglerSeconds);
        Listen();
        return 100.0 * (_due - _heard) / _due;
    }

private:
    void Listen() {
        for (Peer& client : _clients) {
            // Takes out whatever has arrived, but counts only states, as the server may send other
            // messages too.
            for (const std::string& text : client.TakeArrived()) _heard += text.starts_with("STATE") ? 1 : 0;
        }
    }

    // A list builds each peer in place and never moves it as more are added.
    std::list<Peer> _clients;
    int _due = 0;
    int _heard = 0;
};

}  // namespace

void Server(int) {
    // Made before the server, so that it is removed only after the server's process object is
    // gone.
    const TemporaryFolder home;
    const int port = FreePort();
    const Stopwatch sinceStart;
    const Process server(
        {Built("MorvenaTrusa"), "-server", "-port", std::to_string(port), "-max", std::to_string(Clients)},
        {"XDG_DATA_HOME=" + home.Path().string()});
    AwaitAnswer(port);
    Report("server, start to first answer", sinceStart.Milliseconds(), "ms");
    Report("server, idle", LoadOf(server, [] { Sleep(IdleSeconds); }), "% of a core", 2);
    Report("server, idle memory", ResidentMegabytes(server.Id()), "MB", 1);

    Crowd crowd(port);
    Report("server, 64 clients at 15 states a second", LoadOf(server, [&] { crowd.Walk(); }), "% of a core", 1);
    Report("server, 64 clients at 15 states a second, lost", crowd.LostPerCent(), "% of the states", 3);
}

}  // namespace mt::Bench
