/*
 * Runs the hub level inside a full game session and checks what has to hold across detail levels,
 * reloads and story progress. Tests start the level with Play, act through objects looked up by
 * uid or by editing GameState directly, let simulated time pass, and then read the world, the
 * flags or the message log. Calling Play again within a test stands for a reload: the level is set
 * up anew while GameState carries over, so whatever survives must be derived from that state.
 */
#include <gtest/gtest.h>

#include "engine/graphics/light.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/activities/law/law_runner.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/enemies/enemy.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/usable.h"
#include "game/core/settings/settings.h"
#include "game/places/hub/level01.h"
#include "game/places/hub/siren_event.h"
#include "support/find_by_uid.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/messages.h"

namespace mt {
namespace {

class Hub : public testing::Test {
protected:
    // Calls Interact on the object itself, without walking the player up to it or asking
    // CanInteract first.
    void Use(std::string_view uid) { Found(FindByUid<Usable>(uid), uid).Interact(game.Player()); }

    /// For tests that wait for minutes: hired killers would find the player.
    void PlayUnhunted() {
        game.Play();
        // Has to follow Play, because the runner is fetched from the running game.
        game.Game().Owner().Get<LawRunner>()->SetEnabled(false);
    }

    // Declared ahead of the message log, so the session is constructed first and destroyed last.
    GameSession game;
    Messages messages;
};

TEST_F(Hub, TheCityIsTheSameAndTheCaveIsOpenAtEveryLevelOfDetail) {
    constexpr Bounds City{{-70, 0.2f, -165}, {70, 30, -61}};  // The forest, which does differ, begins at z = -60.
    std::vector<std::vector<std::array<float, 6>>> cities;
    for (const int quality : {0, 1, 2}) {
        // Set before Play so that the level is built at this quality.
        Settings::Quality = quality;
        if (quality == 2) {  // Nor may the story move a wall.
            // Quality 2 is the last pass, so these flags cannot leak into the two passes it is
            // compared with.
            GameState::Flags.insert({"vrata_skladiste", "vrata_kapija_grada", "uzeto_k1", "iskoristeno_generator"});
        }
        game.Play();
        auto& solids = cities.emplace_back();
        for (const char* name : {"StatickaGeometrija", "Vozila"}) {
            for (const Collider* collider : Scene::Find(name)->GetAllInChildren<Collider>()) {
                const Bounds b = collider->WorldBounds();
                // A collider belongs to the city if its centre lies in the box, even where its
                // edges stick out. The lists are later compared element by element, so the order
                // of the colliders has to match as well as their bounds.
                if (City.Contains(b.Center())) solids.push_back({b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z});
            }
        }
        // Three parallel sweeps cover the width of the passage from z = -36.9 to -33.1, apart from
        // narrow gaps. With its centre at 0.6 and a radius of 0.5, the ball's underside stays at
        // 0.1, clear of a floor at height 0.
        for (const float z : {-36.4f, -35.0f, -33.6f}) {
            EXPECT_FALSE(Physics::SphereCast({-116, 0.6f, z}, 0.5f, Axis::Left, 16)) << quality;
        }
    }
    // Without a minimum, three empty lists would pass as equal.
    EXPECT_GT(cities[0].size(), 80u);
    EXPECT_EQ(cities[0], cities[1]);
    EXPECT_EQ(cities[0], cities[2]);
}

TEST_F(Hub, ItsVehiclesKeepTheNumbersThatPeersKnowThemByAfterAReload) {
    const std::pair<int, Vec3> parked[] = {
        {0, {6, 0, 10}}, {1, {-18, 0, -4}}, {2, {19, 0, -2}}, {3, {-2.5f, 0, -33}}, {13, {-30, 0, -80}}};
    game.Play();
    game.Play();
    for (const auto& [index, place] : parked) {
        const Drivable* vehicle = Drivable::WithIndex(index);
        // Asserted rather than expected, since the next line dereferences the vehicle.
        ASSERT_TRUE(vehicle) << index;
        EXPECT_LT(FlatDistance(vehicle->Position(), place), 0.01f) << index;
    }
    // The highest index in the table is 13, so a reload that went on counting instead of reusing
    // the numbers would show up here.
    EXPECT_FALSE(Drivable::WithIndex(14));
}

TEST_F(Hub, OneCanWalkFromTheHallToEveryPartOfIt) {
    game.Play();
    const Vec3 goals[] = {{-6.5f, 0, 7.5f}, {22, 0, 2},   {0, 0, -40},   {110, 0, -2},
                          {-85, 0, 30},     {0, 0, -158}, {22, 0, -108}, {-30, 0, -100}};
    for (const Vec3& goal : goals) {
        const NavPath path = Navigation::FindPath(game.Game().level->spawnPoint, goal);
        // A path may stop short of its goal, so it must be complete and also end within 1.5 of the
        // point asked for.
        ASSERT_TRUE(path.complete) << goal.x << " " << goal.z;
        EXPECT_LT(Distance(path.corners.back(), goal), 1.5f);
    }
}

TEST_F(Hub, ANoteRewardsOnceAndTheGeneratorKeepsRunningAfterAReload) {
    game.Play();
    Use("biljeska_hala");
    const int xp = GameState::Xp;
    Use("biljeska_hala");
    EXPECT_GT(xp, 0);
    EXPECT_EQ(GameState::Xp, xp);

    // Looks the lamp up through the current level on each call, because a light kept from before
    // the reload would belong to the old level.
    const auto lamp = [&] { return game.Game().level->warehouseLights.at(2)->intensity; };
    EXPECT_EQ(lamp(), 0);
    Use("generator");
    EXPECT_EQ(lamp(), 5);
    game.Play();
    EXPECT_EQ(lamp(), 5);
    EXPECT_FALSE(FindByUid<Usable>("generator"));
}

TEST_F(Hub, ThreeFusesOpenTheLaboratoryForGood) {
    // Probes at chest height across the door's plane; a hit within half a metre means that
    // something solid fills the doorway.
    const auto doorwayIsBlocked = [] { return Physics::RayCast({0, 1, -175.2f}, Axis::Back, 0.5f).has_value(); };
    game.Play();
    GameState::SetQuest("glavna_2", QuestState::Aktivna);
    GameState::AddItem("osigurac", 2);
    // Drops whatever the set-up reported, since the next check compares the whole log.
    messages.Take();
    Use("lab7_panel");
    EXPECT_EQ(messages.Take(), Messages::Lines{"Panel traži 3 osigurača. Imaš: 2."});
    EXPECT_TRUE(doorwayIsBlocked());

    // Makes four fuses with the two that the refused attempt left in place; the panel takes three,
    // so one remains.
    GameState::AddItem("osigurac", 2);
    Use("lab7_panel");
    game.RunFor(1.5f);
    EXPECT_EQ(GameState::Count("osigurac"), 1);
    EXPECT_EQ(GameState::GetQuest("glavna_2"), QuestState::Zavrsena);
    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Aktivna);
    EXPECT_FALSE(FindByUid<Door>("lab7"));
    EXPECT_FALSE(doorwayIsBlocked());

    game.Play();
    EXPECT_FALSE(FindByUid<Door>("lab7"));
    EXPECT_FALSE(FindByUid<Usable>("lab7_panel"));
    EXPECT_FALSE(doorwayIsBlocked());
}

TEST_F(Hub, TheLaboratoryDoorCannotBeShutOnceTheFusesHaveOpenedIt) {
    const auto doorwayIsBlocked = [] { return Physics::RayCast({0, 1, -175.2f}, Axis::Back, 0.5f).has_value(); };
    game.Play();
    GameState::AddItem("osigurac", 3);
    Use("lab7_panel");
    const Ref<Door> door = FindByUid<Door>("lab7");
    bool couldShut = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // Sampled throughout the swing: a single moment in which the door accepts interaction
        // latches the result. The reference turns false once the door is gone, which ends the
        // wait.
        couldShut |= door && door->CanInteract();
        return !door;
    }));
    EXPECT_FALSE(couldShut);

    GameState::Flags.erase("vrata_lab7");  // as a game saved after the door was shut in its swing has it
    game.Play();
    EXPECT_FALSE(doorwayIsBlocked());
}

TEST_F(Hub, TheWatcherNoticesTheOpenGateAndTheLastCaptor) {
    game.Play();
    // Two of the three captors are beaten, so the gate must be noticed while the courtyard does
    // not yet count as clear.
    GameState::Flags.insert({"porazen_lejla_0", "porazen_lejla_2"});
    Found(FindByUid<Door>("kapija_grada"), "the town gate").SetOpen(true);
    game.RunFor(0.6f);
    EXPECT_TRUE(GameState::Flag("kapija_otvorena"));
    EXPECT_FALSE(GameState::Flag("lejla_cisto"));

    GameState::Flags.insert("porazen_lejla_1");
    messages.Take();
    game.RunFor(2);
    // The condition stays true for the whole two seconds, yet it may be announced just once.
    EXPECT_EQ(std::ranges::count(messages.Take(), "Dvorište stambenog bloka je čisto. Lejla te čeka unutra."), 1);
}

TEST_F(Hub, TheSirenWaitsForTheFirstQuestAndEndsWithTheSignal) {
    PlayUnhunted();
    EXPECT_TRUE(SirenEvent::IsSheltered(game.Game().level->spawnPoint));
    EXPECT_FALSE(SirenEvent::IsSheltered({0, 0, 0}));

    Clock::SetTimeScale(10);
    EXPECT_FALSE(game.RunUntil([] { return SirenEvent::Active; }, 25));
    GameState::Quests["glavna_1"] = QuestState::Zavrsena;
    // One step is enough, because the waiting time has already run out and only the quest was
    // holding the siren back.
    game.Step();
    EXPECT_TRUE(SirenEvent::Active);
    game.RunFor(2.6f);
    EXPECT_FALSE(SirenEvent::Active);

    ASSERT_TRUE(game.RunUntil([] { return SirenEvent::Active; }, 43));
    GameState::Flags.insert("signal_ugasen");
    messages.Take();
    game.Step();
    EXPECT_FALSE(SirenEvent::Active);
    // A siren cut off by the signal ends without the message about falling silent.
    EXPECT_EQ(std::ranges::count(messages.Take(), "Sirena je utihnula."), 0);
}

TEST_F(Hub, TheSirenGivesAwayOnlyAPlayerUnderTheOpenSky) {
    PlayUnhunted();
    GameState::Quests["glavna_1"] = QuestState::Zavrsena;
    Clock::SetTimeScale(10);
    ASSERT_TRUE(game.RunUntil([] { return SirenEvent::Active; }, 25));
    Clock::SetTimeScale(1);
    // Matches the time limit used outdoors below, so the quiet in the hall is not just a shorter
    // wait.
    game.RunFor(3.1f);
    EXPECT_FALSE(Enemy::AnyFighting()) << "he is still in the hall";

    game.Player().Teleport({0, 0.1f, 41}, 0);  // Behind it, where nobody sees him.
    ASSERT_TRUE(game.RunUntil(Enemy::AnyFighting, 3.1f));
    for (const Enemy& enemy : Enemy::All) {
        // Checked both ways: an enemy 59 away must be fighting and one 61 away must not.
        EXPECT_EQ(enemy.IsFighting(), Distance(enemy.Position(), game.Player().Position()) < 60) << enemy.uid;
    }
}

}  // namespace
}  // namespace mt
