#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/playtest/playtest_runner.h"
#include "rig.h"

namespace mt {

int PlayScript(int seed, const std::optional<std::string>& serverPassword) {
    constexpr float LongestRun = 900;
    Rig rig(seed);
    rig.NewGame();
    Files::Remove(PlaytestRunner::ResultFile());
    const Ref<PlaytestRunner> runner = Node::Create("Playtest").Add<PlaytestRunner>();
    if (serverPassword) runner->serverPassword = *serverPassword;
    rig.RunUntil([&] { return !runner || runner->IsFinished(); }, LongestRun);

    const std::optional<std::string> report = Files::Read(PlaytestRunner::ResultFile());
    if (!runner || !runner->IsFinished() || !report) {
        Log::Error("The script did not reach its end.");
        return 1;
    }
    Log::Info("{}", *report);
    return runner->Failures() == 0 ? 0 : 1;
}

}  // namespace mt
