/*
 * Runs another program as a child and watches it from outside. The child's output goes to a file
 * in a temporary folder, which the parent reads again and again until the awaited text is there.
 * Once the child is reaped, or the fork has failed, _ended stops further signals and waits, as its
 * id may by then belong to another process.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/stopwatch.h"
#include "engine/base/text.h"

namespace mt {
namespace {

/// Far beyond what a game writes in a test.
constexpr size_t MostOutputBytes = 256 << 20;

[[noreturn]] void Become(std::vector<std::string> command, std::vector<std::string> environment,
                         const std::filesystem::path& output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGPIPE, SIG_DFL);  // as a shell starts it, whatever this process chose for itself
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    // putenv keeps the pointer, not a copy. The strings stay alive because this function never
    // returns.
    for (std::string& entry : environment) Text::Contains(entry, "=") ? putenv(entry.data()) : unsetenv(entry.c_str());
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only if the program could not be started; 127 is what a shell reports then.
    _exit(127);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tried before the clock, so one that already holds succeeds even with no
    // time allowed.
    for (const Stopwatch waited; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        if (waited.Seconds() > mostSeconds) return false;
    }
    return true;
}

// _folder is declared before _id, so it exists before the fork and both processes know its path.
Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) : _id(fork()) {
    if (_id == 0) Become(command, environment, _folder.Path() / "output");
    _ended = _id < 0;
}

Process::~Process() {
    Signal(SIGTERM);  // An X server cleans up after itself only when it is asked.
    Wait();
    Signal(SIGKILL);
    Wait();
}

std::string Process::Output() const {
    return Files::Read(_folder.Path() / "output", MostOutputBytes).value_or("");
}

bool Process::AwaitOutput(std::string_view text) const {
    return Eventually([&] { return Text::Contains(Output(), text); });
}

void Process::Signal(int signal) const {
    if (!_ended) kill(_id, signal);
}

int Process::Wait(double mostSeconds) {
    if (_ended) return -1;
    int status = 0;
    _ended = Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; }, mostSeconds);
    return _ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace mt
