#include <gtest/gtest.h>

#include "end_to_end/bot.h"
#include "game/characters/people/mirza.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/places/hub/siren_event.h"
#include "game/places/lab/lab.h"

namespace mt {
namespace {

constexpr float SirenFirstSoundsAfter = 241;  ///< Seconds into a scene, with one to spare.

bool HasDiscovered(std::string_view place) {
    return std::ranges::count(GameState::Discovered, place) > 0;
}

/// Each stretch of the story begins where the one before it ends.
class Walkthrough : public testing::Test {
protected:
    static MirzaTalk& Mirza() { return *Scene::FindAll<MirzaTalk>().at(0); }

    void MeetMirza() {
        bot.Talk(Mirza(), {"Gdje sam ja?", "Dalje.", "Donijet ću ti te dokumente.", "[Kraj razgovora]"});
        EXPECT_EQ(GameState::GetQuest("glavna_1"), QuestState::Aktivna);
    }

    void FetchTheDocuments() {
        bot.Defeat("strazar_garaza");
        bot.Take("kljuc");
        bot.WalkTo({-15, 0, -7});
        bot.Open("skladiste");
        bot.WalkStraightTo({-15, 0, -13});
        bot.Take("dokumenti");
        bot.WalkTo({-15, 0, -13});
        bot.WalkStraightTo({-15, 0, -7});
    }

    void TradeThemForTheGateKey() {
        bot.Talk(Mirza(), {"Našao sam dokumente.", "Uzmi ih, Mirza.", "[Kraj razgovora]"});
        EXPECT_EQ(GameState::GetQuest("glavna_1"), QuestState::Zavrsena);
        EXPECT_TRUE(GameState::Has("kljuc_kapije"));
        bot.Learn("tehnika_1");
    }

    void FetchTheForestFuse() {
        bot.WalkTo({-87, 0, 24});
        bot.WalkStraightTo({-92, 0, 24});
        bot.Take("osigurac_suma");
        bot.WalkTo({-92, 0, 24});
        bot.WalkStraightTo({-87, 0, 24});
    }

    void WinTheCommandersFuse() {
        bot.WalkTo({50, 0, 0});  // Finding the industrial zone brings the next level.
        bot.Learn("tehnika_2");
        // The factory is built anew at his level, and the siren, which first sounds a while into a scene, draws its
        // guards to him.
        bot.SaveAndLoad(2);
        bot.WaitUntil([] { return SirenEvent::Active; }, "hear the siren", SirenFirstSoundsAfter);
        bot.WalkTo({84, 0, -3});
        bot.Defeat("komandant");
        bot.SaveAndLoad(2);  // His fuse is still on the floor.
        bot.Take("drop_komandant");
    }

    void FetchTheCityFuse() {
        bot.WalkTo({0, 0, -40});
        bot.Open("kapija_grada");
        bot.WalkStraightTo({0, 0, -48});
        bot.Take("osigurac_grad");
        EXPECT_EQ(GameState::Count("osigurac"), 3);
    }

    void PowerTheLaboratoryDoor() {
        bot.Use("lab7_panel");
        EXPECT_EQ(GameState::GetQuest("glavna_2"), QuestState::Zavrsena);
    }

    void ReachTheDoctor() {
        bot.Use("lab_ulaz");
        EXPECT_TRUE(Lab::Active);
        bot.Take("lab_zavoj_1");
        bot.Take("lab_kartica_p");
        bot.Take("lab_en_1");
        bot.WalkTo(Lab::Origin + Vec3{0, 0, 38});
        bot.Open("lab_k2");
        bot.WalkStraightTo(Lab::Origin + Vec3{0, 0, 46});
        // His heavy guard first, and the food by the chamber's door, before the doctor himself.
        bot.Defeat("lab_t1");
        bot.Take("lab_zavoj_2");
        bot.Take("lab_en_2");
        bot.Defeat("lab_dr");
    }

    void SilenceTheSiren() {
        bot.Use("lab_terminal");
        bot.Click("UGASI Signal zauvijek");
        bot.Click("Nastavi igru");
    }

    GameSession game;
    Bot bot{game};
};

TEST_F(Walkthrough, TheMainStoryCanBePlayedFromTheMenuToTheEnding) {
    bot.StartNewGame();
    MeetMirza();
    FetchTheDocuments();
    bot.SaveAndLoad(1);
    TradeThemForTheGateKey();
    FetchTheForestFuse();
    WinTheCommandersFuse();
    FetchTheCityFuse();
    PowerTheLaboratoryDoor();
    bot.SaveAndLoad(3);
    ReachTheDoctor();
    SilenceTheSiren();

    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Zavrsena);
    EXPECT_EQ(GameState::Decisions["signal"], "ugasen");
    EXPECT_FALSE(Lab::Active);
    bot.WalkTo({0, 0, -150});  // The world is still his to roam.
}

TEST_F(Walkthrough, ThePlayerLeavesTheHallAndCrouchesIntoTheCaveAtEveryLevelOfDetail) {
    for (const int quality : {0, 1, 2}) {
        SCOPED_TRACE(quality);
        GameState::NewGame();
        Settings::Quality = quality;
        game.Play();
        bot.WalkTo({0, 0, 10});
        EXPECT_TRUE(HasDiscovered("Dvorište"));

        bot.WalkTo({-118, 0, -35});
        bot.Crouch(true);
        bot.WalkStraightTo({-124, 0, -35});
        bot.Crouch(false);
        bot.Take("trag_pecina");
        EXPECT_TRUE(HasDiscovered("Skrivena pećina"));
    }
}

}  // namespace
}  // namespace mt
