/*
 * Drives the static GameState through its public calls and compares fields, return values and
 * spoken messages, after a check that the quest table refers to real items and quests. GameState
 * is shared by the whole process, so the fixture starts a new game before each of its tests, and
 * the exact numbers below build on that start. Messages gathers what the game says until Take
 * hands it over. The last test needs no game state and checks the arrow and distance text for a
 * goal.
 */
#include "game/core/state/game_state.h"

#include <gtest/gtest.h>

#include "game/core/state/goal_direction.h"
#include "game/core/state/item_db.h"
#include "support/messages.h"

namespace mt {
namespace {

using Lines = Messages::Lines;

// The member `said` is constructed before the constructor body runs, so the tests that compare the
// whole of Take also rely on NewGame saying nothing.
class GameStateTest : public testing::Test {
protected:
    GameStateTest() { GameState::NewGame(); }

    Messages said;
};

TEST(Content, QuestsNameOnlyItemsAndQuestsThatExist) {
    ASSERT_EQ(QuestDB::Quests().size(), QuestDB::Order.size());
    for (const std::string_view id : QuestDB::Order) {
        const QuestDef& quest = QuestDB::Get(id);
        for (const Objective& objective : quest.objectives) {
            // An objective that names an item is judged by that item alone; one without an item
            // must have a flag, or nothing could fulfil it.
            EXPECT_TRUE(objective.item.empty() ? !objective.flag.empty() : !!ItemDB::Find(objective.item)) << id;
        }
        for (const auto& [item, count] : quest.rewardItems) EXPECT_TRUE(ItemDB::Find(item)) << id;
        for (const std::string& next : quest.unlocks) EXPECT_TRUE(QuestDB::Quests().contains(next)) << id;
    }
}

TEST_F(GameStateTest, TheInventoryHoldsExactlyItsLimit) {
    for (const char* id : {"baterija", "klijesta", "burek", "sendvic", "energetski_napitak", "osigurac"}) {
        ASSERT_TRUE(GameState::AddItem(id, 9, true));
    }
    // Nine each of six items and these 16 keys weigh exactly 25, which is still accepted; the
    // licence after them is one item too many.
    EXPECT_TRUE(GameState::AddItem("kljuc_kapije", 16));
    EXPECT_EQ(GameState::InventoryWeight(), 25);
    EXPECT_FALSE(GameState::AddItem("vozacka"));
    EXPECT_FALSE(GameState::AddItem("nepostojeci"));
    EXPECT_EQ(GameState::Inventory.size(), 7u);
    // The six silent additions and the unknown id leave no line here.
    EXPECT_EQ(said.Take(), (Lines{"+ Ključ sjeverne kapije x16", "Inventar je pretežak za: Vozačka dozvola B"}));

    // Asking for 10 of 9 must take nothing, or the removal of 9 on the next line would fail. At
    // zero the entry itself goes, so `contains` can stand for "is held".
    EXPECT_FALSE(GameState::RemoveItem("burek", 10));
    EXPECT_TRUE(GameState::RemoveItem("burek", 9));
    EXPECT_FALSE(GameState::Inventory.contains("burek"));
}

TEST_F(GameStateTest, UsingAnItemConsumesItOnlyWhenItHelps) {
    const struct {
        const char* id;
        float health, healthAfter;
        int left;
        const char* outcome;
    } cases[] = {
        {"burek", 80, 100, 0, "Iskorišteno: Burek (+35 zdravlja)"},
        {"zavoj", 100, 100, 1, "Zdravlje je već puno."},
        {"energetski_napitak", 100, 100, 0, "Iskorišteno: Energetski napitak (+25 zdravlja)"},
        {"pivo", 100, 100, 0, "Pivo (18+): zavrti ti se u glavi… (ne vozi pijan, policija kažnjava)"},
        {"baterija", 50, 50, 1, "Baterija se ne može direktno koristiti."},
    };
    // Each case first uses the item while it is not held, which gives an empty text. Health is set
    // anew because the cases share one game. The burek shows the cap: 80 + 35 would be 115, but
    // health stops at 100.
    for (const auto& [id, health, healthAfter, left, outcome] : cases) {
        EXPECT_EQ(GameState::UseItem(id), "");
        GameState::AddItem(id);
        GameState::Health = health;
        EXPECT_EQ(GameState::UseItem(id), outcome);
        EXPECT_EQ(GameState::Health, healthAfter) << id;
        EXPECT_EQ(GameState::Count(id), left) << id;
    }
}

TEST_F(GameStateTest, StoryItemsAndCargoCannotBeDropped) {
    for (const char* id : {"paket", "osigurac", "voda"}) {
        GameState::AddItem(id);
        GameState::DropItem(id);
    }
    EXPECT_EQ(GameState::Inventory, (decltype(GameState::Inventory){{"osigurac", 1}, {"paket", 1}}));
}

TEST_F(GameStateTest, MoneyIsSpentOnlyWhenThereIsEnough) {
    GameState::AddMoney(20, "posao");
    GameState::AddMoney(-10);
    // A new game has 100 KM, so 100 + 20 - 10 leaves 110: 111 is one too many, and 110 empties the
    // purse. The change without a reason and the successful purchase are silent.
    EXPECT_FALSE(GameState::SpendMoney(111));
    EXPECT_TRUE(GameState::SpendMoney(110));
    EXPECT_EQ(GameState::Money, 0);
    EXPECT_EQ(said.Take(), (Lines{"+20 KM — posao", "Nemaš dovoljno novca (treba 111 KM, imaš 110 KM)."}));
}

TEST_F(GameStateTest, OneGainCanPassSeveralLevelsAndBuySkillsInOrder) {
    GameState::Damage(500);
    EXPECT_EQ(GameState::Health, 0);
    // 250 points pay for exactly two levels, leaving 0 over. The three messages are the gain and
    // one for each level, and health goes from 0 to the full 120 of level 3.
    GameState::AddXp(250);
    EXPECT_EQ(said.Take().size(), 3u);
    EXPECT_EQ(GameState::Level, 3);
    EXPECT_EQ(GameState::Xp, 0);
    EXPECT_EQ(GameState::Health, 120);

    // The second skill needs the first. Two levels gave two points, so the refusals must cost
    // nothing: both `tehnika` skills are bought, and `kondicija_1` then finds no point left.
    EXPECT_FALSE(GameState::UnlockSkill("tehnika_2"));
    EXPECT_FALSE(GameState::UnlockSkill("nepostojeca"));
    EXPECT_TRUE(GameState::UnlockSkill("tehnika_1"));
    EXPECT_FALSE(GameState::UnlockSkill("tehnika_1"));
    EXPECT_TRUE(GameState::UnlockSkill("tehnika_2"));
    EXPECT_FALSE(GameState::UnlockSkill("kondicija_1"));
    EXPECT_EQ(GameState::AttackDamage(), 35);

    GameState::Discover("Šuma");
    GameState::Discover("Šuma");
    EXPECT_EQ(GameState::Xp, 15);
}

TEST_F(GameStateTest, CompletingAQuestPaysOnceAndUnlocksTheNext) {
    GameState::SetQuest("glavna_1", QuestState::Zavrsena);
    // Setting the same state again must not pay again; a second reward would add lines to the list
    // below.
    GameState::SetQuest("glavna_1", QuestState::Zavrsena);
    EXPECT_EQ(said.Take(), (Lines{"Misija završena: Ključ skladišta", "+120 iskustva — misija",
                                  "NOVI NIVO 2! Dobio si bod vještine (TAB → Vještine).", "+ Sanitetski paket"}));
    EXPECT_EQ(GameState::GetQuest("glavna_2"), QuestState::Dostupna);
}

TEST_F(GameStateTest, SomeQuestsCompleteThemselvesOnceUnlocked) {
    GameState::AddItem("trag_projekta", 6);
    EXPECT_EQ(GameState::GetQuest("sporedna_tragovi"), QuestState::Zavrsena);

    for (const char* flag : {"lab_ulaz", "lab_kartica", "lab_dr_pobijedjen", "poglavlje_3"}) GameState::SetFlag(flag);
    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Zakljucana);
    GameState::SetQuest("glavna_2", QuestState::Zavrsena);
    // Flags set while the quest was locked still count once it is unlocked. Any later flag, even
    // an unrelated one, is enough for the quest to be found complete.
    GameState::SetFlag("bilo_sta");
    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Zavrsena);
}

TEST_F(GameStateTest, TheObjectiveFollowsWhatIsHeld) {
    GameState::SetQuest("sporedna_baterije", QuestState::Aktivna);
    GameState::AddItem("baterija", 2);
    EXPECT_TRUE(GameState::ObjectiveHud().starts_with("Sakupi 3 baterije  (2/3)\n<size=15>"));
    GameState::AddItem("baterija");
    EXPECT_EQ(GameState::ActiveObjectiveText(), "Odnesi baterije Mirzi");
    // Objectives are worked out from what is held now, so losing the batteries brings the earlier
    // objective back.
    GameState::RemoveItem("baterija", 3);
    EXPECT_EQ(GameState::ActiveObjectiveText(), "Sakupi 3 baterije");
    GameState::SetFlag("baterije_predane");
    EXPECT_EQ(GameState::ActiveObjectiveText(), "Izađi iz hale i potraži ljude");
    GameState::SetQuest("glavna_1", QuestState::Zavrsena);
    EXPECT_EQ(GameState::ActiveObjectiveText(), "Pronađi 6 tragova projekta");
    GameState::AddItem("trag_projekta", 6);
    EXPECT_EQ(GameState::ObjectiveHud(), "");
}

// Height is left out: {0, 40, 12.5} is 12 m away, and {3, 0, 4} is 5 m. Halves go to the even
// number, 12.5 to 12 and 999.5 to 1000. Seen along +x, {3, 0, 4} lies about 53 degrees to the
// left, nearest to the diagonal arrow. A camera looking straight down has no heading over the
// ground and gets the forward arrow.
TEST(GoalDirection, PointsFromTheCameraAndMeasuresOverTheGround) {
    const struct {
        Vec3 offset, view;
        std::string text;
    } cases[] = {
        {{0, 40, 12.5f}, {0, 0, 1}, "↑  cilj je 12 m"},  {{999.5f, 0, 0}, {0, 0, 1}, "→  cilj je 1000 m"},
        {{-1260, 0, 0}, {1, 0, 0}, "↓  cilj je 1.3 km"}, {{3, 0, 4}, {1, 0, 0}, "↖  cilj je 5 m"},
        {{-1, 0, 10}, {0, 0, 1}, "↑  cilj je 10 m"},     {{5, 0, 0}, {0, -1, 0}, "↑  cilj je 5 m"},
    };
    for (const auto& [offset, view, text] : cases) {
        EXPECT_EQ(DescribeGoalDirection(offset, view), "<color=#FFD24A>" + text + " od tebe</color>");
    }
}

}  // namespace
}  // namespace mt
