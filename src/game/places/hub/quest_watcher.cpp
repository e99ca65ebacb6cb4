/*
 * Polls GameState on a half-second timer, starting with the first frame, and sets lejla_cisto and
 * kapija_otvorena once their conditions hold. Each flag is tested before it is set, so the
 * courtyard message is not repeated at every poll.
 */
#include "game/places/hub/quest_watcher.h"

#include "engine/scene/clock.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {
constexpr float CheckSeconds = 0.5f;
constexpr std::string_view CaptorsDefeated[] = {"porazen_lejla_0", "porazen_lejla_1", "porazen_lejla_2"};
}  // namespace

void QuestWatcher::Update() {
    _untilCheck -= Clock::Delta();
    if (_untilCheck > 0) return;
    _untilCheck = CheckSeconds;

    if (!GameState::Flag("lejla_cisto") && std::ranges::all_of(CaptorsDefeated, GameState::Flag)) {
        GameState::SetFlag("lejla_cisto");
        GameState::Say("Dvorište stambenog bloka je čisto. Lejla te čeka unutra.");
    }
    if (!GameState::Flag("kapija_otvorena") && GameState::Flag("vrata_kapija_grada")) {
        GameState::SetFlag("kapija_otvorena");
    }
}

}  // namespace mt
