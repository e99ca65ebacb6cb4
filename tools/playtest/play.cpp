#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/playtest/playtest_runner.h"
#include "rig.h"

namespace mt {

int PlayScript(int seed, const std::optional<std::string>& serverPassword) {
    constexpr float LongestRun = 900;
    Rig rig(seed);
    rig.NewGame();
    const Ref<PlaytestRunner> runner = Node::Create("Playtest").Add<PlaytestRunner>();
    runner->framesAreDrawn = false;
    if (serverPassword) runner->serverPassword = *serverPassword;
    rig.RunUntil([&] { return !runner || runner->IsFinished(); }, LongestRun);

    if (!runner || !runner->IsFinished()) {
        Log::Error("The script did not reach its end.");
        return 1;
    }
    // Its own report, not the file: another playtest on this machine may have written that since.
    if (runner->Report().empty()) return 1;
    Log::Info("{}", runner->Report());
    return runner->Failures() == 0 ? 0 : 1;
}

}  // namespace mt
