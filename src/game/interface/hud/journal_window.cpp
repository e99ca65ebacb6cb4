/*
 * Builds the journal window anew each time it is opened. The scrolling list gets one entry for
 * each id in QuestDB::Order, then the line on the documents if that decision has been made, and
 * the close button stands below the list. All states are read from GameState during the build and
 * nothing here listens for changes, so an open journal keeps the texts it was built with.
 */
#include <fmt/format.h>

#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

constexpr Color CompletedColor{0.5f, 0.8f, 0.4f};

Color TitleColor(QuestState state) {
    if (state == QuestState::Aktivna) return UiKit::Red;
    return state == QuestState::Zavrsena ? CompletedColor : UiKit::TextC;
}

/// Objectives are ticked off in order: one that happens to be met early still shows as open.
void AddChecklist(Widget& list, const QuestDef& quest, bool completed) {
    // A negative index ticks every row, which is how a finished quest shows without asking for its
    // current objective. With an index of 1 and three objectives, row 0 is ticked and rows 1 and 2
    // stay open.
    const int current = completed ? -1 : GameState::CurrentObjective(quest.id);
    for (int i = 0; i < std::ssize(quest.objectives); ++i) {
        const bool done = current < 0 || i < current;
        UiKit::Label(list, (done ? "   ✔ " : "   ▸ ") + quest.objectives[i].text, 18,
                     done ? UiKit::Muted : UiKit::TextC);
    }
}

void AddQuest(Widget& list, const QuestDef& quest) {
    const QuestState state = GameState::GetQuest(quest.id);
    const std::string stateName = QuestDB::StateName(state);
    // Returns before the heading, so a locked quest gives away neither its name nor its
    // description.
    if (state == QuestState::Zakljucana) {
        UiKit::Label(list, "??? — " + stateName, 19, UiKit::Muted);
        return;
    }
    UiKit::Label(list, fmt::format("[{}] {} — {}", quest.kind, quest.name, stateName), 21, TitleColor(state));
    UiKit::Label(list, quest.desc, 16, UiKit::Muted);
    UiKit::Label(list,
                 fmt::format("Lokacija: {} · Zadaje: {} · Nagrada: {} XP", quest.location, quest.giver, quest.rewardXp),
                 15, UiKit::Muted);
    if (state == QuestState::Aktivna || state == QuestState::Zavrsena) {
        AddChecklist(list, quest, state == QuestState::Zavrsena);
    }
}

void AddDecision(Widget& list) {
    // No entry means that the choice is still open, and then no line is added. Any value other
    // than "predao" reads as having kept the documents.
    const auto decision = GameState::Decisions.find("dokumenti");
    if (decision == GameState::Decisions.end()) return;
    const std::string outcome = decision->second == "predao" ? "predao Mirzi." : "zadržao za sebe.";
    UiKit::Label(list, "Odluka: dokumente si " + outcome, 17, UiKit::Red);
}

}  // namespace

void Hud::OpenJournal() {
    Widget& content = OpenWindow("journal", {880, 600}, "DNEVNIK MISIJA");
    Widget& list = UiKit::ScrollArea(content, 440);
    for (const std::string_view id : QuestDB::Order) AddQuest(list, QuestDB::Get(id));
    AddDecision(list);
    AddCloseButton(content, "Zatvori (J)", 220);
}

}  // namespace mt
