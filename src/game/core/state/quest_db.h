#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

/// Save files store these by name and may store them by number: neither may change.
enum class QuestState { Zakljucana, Dostupna, Aktivna, Zavrsena, Neuspjesna };

/// One step of a quest, met either by holding items or by a flag.
struct Objective {
    std::string text{};
    std::string item{};      ///< When set, the objective is met while `count` of this item are held.
    std::string flag{};      ///< Meets an objective that has no item.
    std::string doneFlag{};  ///< Keeps an item objective met after the items were handed over.
    std::string hint{};
    int count = 1;
};

struct QuestDef {
    std::string id{};
    std::string name{};
    std::string kind{};
    std::string location{};
    std::string giver{};
    std::string desc{};
    int chapter = 1;
    int rewardXp = 0;
    QuestState start = QuestState::Zakljucana;  ///< Its state in a new game.
    std::vector<Objective> objectives{};
    std::map<std::string, int> rewardItems{};
    std::vector<std::string> unlocks{};  ///< Quests that become available when this one is completed.
};

/// The read-only table of quests.
class QuestDB {
public:
    /// The order of the journal.
    static constexpr std::array<std::string_view, 7> Order{"glavna_1",          "glavna_2",       "glavna_3",
                                                           "sporedna_baterije", "sporedna_lejla", "sporedna_antene",
                                                           "sporedna_tragovi"};
    /// The order in which active quests claim the objective line and the map's goal.
    static constexpr std::array<std::string_view, 7> ObjOrder{"glavna_1",       "glavna_2",        "sporedna_baterije",
                                                              "sporedna_lejla", "sporedna_antene", "sporedna_tragovi",
                                                              "glavna_3"};

    static const std::map<std::string, QuestDef, std::less<>>& Quests();

    /// For ids known to be in the table; any other is a programming error and throws.
    static const QuestDef& Get(std::string_view id);

    /// The state as the journal words it.
    static std::string StateName(QuestState state);
};

}  // namespace mt
