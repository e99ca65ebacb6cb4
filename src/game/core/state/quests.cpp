/*
 * Moves quests from state to state and pays for finished ones. `SetQuest` stores a new state,
 * announces it, runs the rewards and then raises the change event. `SetFlag` also runs
 * `AutoComplete`, which closes the listed quests whose objectives are all met by calling
 * `SetQuest` in turn.
 */
#include <algorithm>
#include <array>

#include "game/core/state/game_state.h"

namespace mt {
namespace {

/// Every other quest is closed by the character or place whose story it is.
constexpr std::array SelfCompletingQuests{"sporedna_antene", "sporedna_tragovi", "glavna_3"};

void Complete(const QuestDef& quest) {
    GameState::Say("Misija završena: " + quest.name);
    if (quest.rewardXp > 0) GameState::AddXp(quest.rewardXp, "misija");
    for (const auto& [item, count] : quest.rewardItems) GameState::AddItem(item, count);
    for (const std::string& next : quest.unlocks) {
        // Only a locked quest is opened, so one already taken or finished is not set back. The
        // write skips `SetQuest`, whose event follows once `Complete` returns.
        if (GameState::GetQuest(next) == QuestState::Zakljucana) GameState::Quests[next] = QuestState::Dostupna;
    }
}

}  // namespace

QuestState GameState::GetQuest(std::string_view id) {
    const auto found = Quests.find(id);
    return found == Quests.end() ? QuestState::Zakljucana : found->second;
}

void GameState::SetQuest(std::string_view id, QuestState state) {
    // Setting the same state again does nothing, so a second completion pays no second reward.
    if (state == GetQuest(id)) return;
    const QuestDef& quest = QuestDB::Get(id);
    // Stored before the rewards run, so whatever they call already finds the quest finished.
    Quests[quest.id] = state;
    if (state == QuestState::Aktivna) Say("Nova misija: " + quest.name);
    if (state == QuestState::Neuspjesna) Say("Misija neuspješna: " + quest.name);
    if (state == QuestState::Zavrsena) Complete(quest);
    RaiseQuests();
}

void GameState::SetFlag(std::string_view flag) {
    Flags.emplace(flag);
    AutoComplete();
    RaiseQuests();
}

bool GameState::Flag(std::string_view flag) {
    return Flags.contains(flag);
}

void GameState::AutoComplete() {
    for (const char* id : SelfCompletingQuests) {
        const QuestState state = GetQuest(id);
        // A quest that was never accepted can finish too, but a locked or failed one cannot.
        const bool open = state == QuestState::Dostupna || state == QuestState::Aktivna;
        if (open && CurrentObjective(id) < 0) SetQuest(id, QuestState::Zavrsena);
    }
}

void GameState::RaiseQuests() {
    QuestsChanged.Raise();
}

bool GameState::ObjectiveDone(const Objective& objective) {
    if (objective.item.empty()) return Flag(objective.flag);
    return Has(objective.item, objective.count) || (!objective.doneFlag.empty() && Flag(objective.doneFlag));
}

// The index of the first unmet objective, or -1 when none is left. With the first and third met
// and the second not, the answer is 1.
int GameState::CurrentObjective(std::string_view id) {
    const std::vector<Objective>& objectives = QuestDB::Get(id).objectives;
    const auto unmet = std::ranges::find_if_not(objectives, ObjectiveDone);
    return unmet == objectives.end() ? -1 : static_cast<int>(unmet - objectives.begin());
}

}  // namespace mt
