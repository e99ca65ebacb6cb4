#include "game/core/state/open_objectives.h"

#include "game/core/state/game_state.h"

namespace mt {

namespace {

/// A quest that a new game begins by itself waits until the player has found people: until then the way out of the
/// hall is what the player should be doing, and the clues lie far off in an enemy camp.
bool WaitsForTheStoryToStart(const QuestDef& quest) {
    return quest.start == QuestState::Aktivna && GameState::GetQuest("glavna_1") == QuestState::Dostupna;
}

}  // namespace

std::vector<OpenObjective> OpenObjectives() {
    std::vector<OpenObjective> open;
    for (const std::string_view id : QuestDB::ObjOrder) {
        if (GameState::GetQuest(id) != QuestState::Aktivna) continue;
        const QuestDef& quest = QuestDB::Get(id);
        if (WaitsForTheStoryToStart(quest)) continue;
        const int current = GameState::CurrentObjective(id);
        if (current >= 0) open.push_back({quest, quest.objectives[current]});
    }
    return open;
}

}  // namespace mt
