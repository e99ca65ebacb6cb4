/*
 * Plays a real session and checks where the map says the player should go, what places are called
 * and how the route runs. The fixture steers the goal by writing quests, flags and items straight
 * into the global game state, and the goal is then read back from MapData. Waypoint and route are
 * shared static state: a test sets the waypoint, has the route updated and reads the result, or
 * lets the running game notice the change.
 */
#include "game/interface/map/map_data.h"

#include <gtest/gtest.h>

#include "game/activities/jobs/jobs.h"
#include "game/characters/people/mirza.h"
#include "game/core/interaction/pickup.h"
#include "game/core/state/game_state.h"
#include "game/places/lab/lab.h"
#include "game/world/streaming/open_world.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

class MapDataTest : public testing::Test {
protected:
    MapDataTest() { game.Play(); }

    static testing::AssertionResult GoalIsAt(Vec3 place) {
        const auto goal = MapData::ObjectivePosition();
        if (!goal) return testing::AssertionFailure() << "there is no goal";
        // Anything within 3 m counts as the place, so the tables can hold rounded positions; a
        // missing goal fails with its own message.
        if (Distance(goal->pos, place) < 3) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << goal->label << " is at " << goal->pos.x << ", " << goal->pos.y << ", " << goal->pos.z;
    }

    // Locks every other quest first, so that a goal found afterwards cannot come from one that the
    // new session had already opened.
    static void Pursue(const std::string& quest) {
        for (auto& [id, state] : GameState::Quests) state = QuestState::Zakljucana;
        GameState::Quests[quest] = QuestState::Aktivna;
    }

    /// Without completing the quest.
    static void MeetObjective(std::string_view quest) {
        // The quest must still have an open objective: at() throws once the index runs past the
        // last one.
        const Objective& objective = QuestDB::Get(quest).objectives.at(GameState::CurrentObjective(quest));
        // An objective without an item is met by its flag, any other by holding the full count.
        if (objective.item.empty()) {
            GameState::Flags.insert(objective.flag);
        } else {
            GameState::Inventory[objective.item] = objective.count;
        }
    }

    static Vec3 Mirza() { return Scene::Find<NpcMirza>()->Position(); }

    GameSession game;
};

TEST_F(MapDataTest, EveryStageOfTheStoryHasItsPlace) {
    const struct {
        std::string quest;
        std::vector<Vec3> places;
    } story[] = {
        {"glavna_1", {{23.6f, 0.9f, 3.5f}, {-15, 0, -10}, Mirza()}},
        {"glavna_2", {{0, 0, -44}, {0, 3, -110}, {-100, 0.9f, 26}, {2.6f, 1.2f, -174}}},
        {"glavna_3", std::vector<Vec3>(4, {0, 0, -172})},
    };
    // Each objective met must move the goal to the next place in the list, and after the last one
    // there must be no goal left. A place is repeated where several objectives share it, as with
    // the four of glavna_3.
    for (const auto& [quest, places] : story) {
        Pursue(quest);
        for (const Vec3& place : places) {
            EXPECT_TRUE(GoalIsAt(place)) << quest;
            MeetObjective(quest);
        }
        EXPECT_FALSE(MapData::ObjectivePosition()) << quest;
    }
}

TEST_F(MapDataTest, DownInTheLabTheGoalIsThereToo) {
    Pursue("glavna_3");
    Lab::Enter(game.Player());
    EXPECT_TRUE(GoalIsAt(Lab::Origin + Lab::CardPos));
    // Two flags at once carry the quest past the card and on to the terminal.
    GameState::Flags.insert({"lab_kartica", "lab_dr_pobijedjen"});
    EXPECT_TRUE(GoalIsAt(Lab::Origin + Lab::TermPos));
    EXPECT_EQ(MapData::LocationName(game.Player().Position()), "Laboratorija 7");
}

TEST_F(MapDataTest, SideQuestsLeadToTheNearestItemOrStandAside) {
    Pursue("sporedna_baterije");
    // One metre from the player, so that no battery already lying in the world is likely to be
    // nearer.
    const Vec3 near = game.Player().Position() + Vec3{1, 0, 0};
    Pickup::Create(Node::Create("ostava"), "baterija", "najbliza", near);
    EXPECT_EQ(MapData::ObjectivePosition().value().pos, near);
    // With three batteries in hand the goal turns from the items to the man who wants them.
    GameState::AddItem("baterija", 3);
    EXPECT_TRUE(GoalIsAt(Mirza()));

    Pursue("sporedna_lejla");
    EXPECT_FALSE(MapData::ObjectivePosition());
    // The quest without a place stays active, yet it must not hide the goal of the second one.
    GameState::Quests["sporedna_antene"] = QuestState::Aktivna;
    GameState::Flags.insert({"antena_1", "antena_2"});
    EXPECT_TRUE(GoalIsAt({45, 1, -100}));
}

TEST_F(MapDataTest, AJobComesBeforeTheQuestsAndTheyBeforeTheSearchForMirza) {
    EXPECT_TRUE(GoalIsAt(Mirza()));
    EXPECT_TRUE(GameState::ObjectiveHud().starts_with("Izađi iz hale i potraži ljude\n"));
    // Each quest finished uncovers the goal ranked below it, until nothing is left; the job
    // accepted afterwards then supplies a goal by itself.
    GameState::SetQuest("glavna_1", QuestState::Zavrsena);
    EXPECT_EQ(MapData::ObjectivePosition().value().label, "Pronađi 6 tragova projekta");
    GameState::Quests["sporedna_tragovi"] = QuestState::Zavrsena;
    EXPECT_FALSE(MapData::ObjectivePosition());

    // 2000 m away along -z, which the hint must give as 2.0 km.
    const Vec3 hill = game.Player().Position() + Vec3{0, 0, -2000};
    ASSERT_TRUE(Jobs::Accept({.type = JobType::Vidikovac, .label = "Popni se", .target = hill}));
    EXPECT_TRUE(GoalIsAt(hill));
    EXPECT_EQ(MapData::ObjectivePosition()->label, "Popni se");
    game.PassTheIntro();
    EXPECT_TRUE(IsShowing("↑  cilj je 2.0 km od tebe"));
}

TEST_F(MapDataTest, PlacesAreNamedByTheSmallestAreaThatHoldsThem) {
    // The town's centre and name are read from the world, so this case follows the world's layout.
    const Town& town = OpenWorld::I->Towns().front();
    const struct {
        Vec3 position;
        std::string name;
    } cases[] = {
        {{-26, 0, 15}, "Dvorište"},         {{26, 0, 15}, "Morvena Trusa"}, {{-15, 0, -15}, "Skladište SKL-3"},
        {{0, 0, -170}, "Metro stanica M7"}, {town.Center(), town.name},
    };
    for (const auto& [position, name] : cases) EXPECT_EQ(MapData::LocationName(position), name);
}

TEST_F(MapDataTest, TheRouteGoesByRoadOnFootOrStraight) {
    const Vec3 from = game.Player().Position();
    const auto routeTo = [&](Vec3 waypoint) {
        MapData::HasWaypoint = true;
        MapData::Waypoint = waypoint;
        // The route is read straight after this call, so it has to be rebuilt within it. Both ends
        // are checked for every kind of route: the start within 1 m, the end within 3 m.
        MapData::UpdateRoute(from, true);
        EXPECT_LT(Distance(MapData::Route().front(), from), 1);
        EXPECT_LT(Distance(MapData::Route().back(), waypoint), 3);
        return MapData::Route();
    };
    const Vec3 town = OpenWorld::I->Towns().front().Center();
    EXPECT_EQ(routeTo(town), OpenWorld::I->Route(from, town));
    // More than two points means that the way bends; a straight line has just its two ends.
    EXPECT_GT(routeTo({20, 0, 15}).size(), 2u) << "round the hall's walls";
    // The same spot 100 m up cannot be reached on foot, so the straight line remains.
    EXPECT_EQ(routeTo({20, 100, 15}).size(), 2u);
}

TEST_F(MapDataTest, ReachingTheWaypointHandsTheRouteBackToTheGoal) {
    Messages said;
    MapData::HasWaypoint = true;
    MapData::Waypoint = {0, 0, -100};
    MapData::UpdateRoute(game.Player().Position(), true);

    // The marker is 3.9 m off on the ground but 20 m below, over 20 m in all, so it is reached
    // only if height is left out.
    MapData::Waypoint = game.Player().Position() + Vec3{3.9f, -20, 0};
    game.RunFor(0.3f);
    EXPECT_TRUE(MapData::RouteToWaypoint()) << "no rebuild is due yet";
    game.RunFor(1.5f);
    EXPECT_FALSE(MapData::HasWaypoint || MapData::RouteToWaypoint());
    // The route is not merely cleared: it now leads to the quest's goal.
    EXPECT_FALSE(MapData::Route().empty());
    // Exactly one message, although the game ran on for many frames.
    EXPECT_EQ(std::ranges::count(said.Take(), "Stigao si do markera."), 1);
}

}  // namespace
}  // namespace mt
