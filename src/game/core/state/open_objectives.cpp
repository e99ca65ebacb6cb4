#include "game/core/state/open_objectives.h"

#include "game/core/state/game_state.h"

namespace mt {

std::vector<OpenObjective> OpenObjectives() {
    std::vector<OpenObjective> open;
    for (const std::string_view id : QuestDB::ObjOrder) {
        if (GameState::GetQuest(id) != QuestState::Aktivna) continue;
        const QuestDef& quest = QuestDB::Get(id);
        const int current = GameState::CurrentObjective(id);
        if (current >= 0) open.push_back({quest, quest.objectives[current]});
    }
    return open;
}

}  // namespace mt
