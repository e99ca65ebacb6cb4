/*
 * Plays the laboratory from its entrance to the ending and checks its signs, its locked door, what
 * a later visit remembers and what the ending pays. The fixture opens the way in through a flag;
 * tests then enter with the lab_ulaz object, which turns Lab::Active on, and work on objects found
 * by uid. Progress lives in GameState, while the laboratory's own objects are gone after leaving
 * and are set up again on the next entry.
 */
#include "game/places/lab/lab.h"

#include <gtest/gtest.h>

#include "engine/graphics/text_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/powers/powers.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"
#include "support/find_by_uid.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

class Laboratory : public testing::Test {
protected:
    Laboratory() {
        // Inserted before Play, so the level starts with the laboratory already open and its
        // entrance usable.
        GameState::Flags.insert("lab7_otvoren");
        game.Play();
    }

    template <class T = Usable>
    void Use(std::string_view uid) {
        // Doors and pickups are reached through the template argument. The two steps afterwards
        // let entering, leaving or removal take effect before the next lookup.
        Found(FindByUid<T>(uid), uid).Interact(game.Player());
        game.Step(2);
    }

    GameSession game;
};

TEST_F(Laboratory, EverySignHangsOnAWallAndFacesTheRoomInFrontOfIt) {
    Use("lab_ulaz");
    ASSERT_TRUE(Lab::Active);
    Door& cardDoor = *FindByUid<Door>("lab_k2");
    cardDoor.SetOpen(true);  // An open doorway holds nothing up.
    // Waits for the whole swing, since a half-open door could still block the rays below; the cap
    // keeps a stuck door from hanging the test.
    for (int step = 0; step < 200 && !cardDoor.IsOpenFully(); ++step) game.Step();
    int signs = 0;
    for (const TextMesh* sign : Scene::FindAll<TextMesh>()) {
        const Node& node = sign->Owner();
        // The distance keeps out signs of the same name that belong to the world above.
        if (node.Name() != "natpis" || Distance(node.Position(), Lab::Origin) > 100) continue;
        ++signs;
        const Vec3 towardReader = -node.Forward();  // Text reads along its node's forward.
        EXPECT_FALSE(Physics::RayCast(node.Position(), towardReader, 2)) << sign->text << ": turned to the wall";
        const Vec3 reader = node.Position() + towardReader;
        const Vec2 half = sign->Extent() / 2.0f;
        // The centre and the four corners, in units of half the sign's size: for a sign of 2 by
        // 0.5, the corner {-1, 1} lies 1 to the left and 0.25 up.
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            const Vec3 point = node.Position() + node.Right() * (corner.x * half.x) + node.Up() * (corner.y * half.y);
            EXPECT_TRUE(Physics::RayCast(point, -towardReader, 0.5f)) << sign->text << ": hangs in the air";
            // The target is lifted 0.05 off the sign, so the wall behind it does not count as an
            // obstacle.
            EXPECT_FALSE(Physics::LineCast(reader, point + towardReader * 0.05f)) << sign->text << ": partly hidden";
        }
    }
    // Keeps the loop from passing because it found no sign to check.
    EXPECT_EQ(signs, 3);
}

TEST_F(Laboratory, TheStoryIsPlayedFromTheStairsToTheEnding) {
    GameState::SetQuest("glavna_3", QuestState::Aktivna);
    // Set before entering, so that the enemies below are created for a player of this level.
    GameState::Level = 6;
    Use("lab_ulaz");
    ASSERT_TRUE(Lab::Active && Interior::Inside);

    Use<Door>("lab_k2");
    // Without the card the attempt must leave the door shut; the same call succeeds once the card
    // is picked up.
    EXPECT_FALSE(FindByUid<Door>("lab_k2")->IsOpen());
    Use<Pickup>("lab_kartica_p");
    Use<Door>("lab_k2");
    EXPECT_TRUE(FindByUid<Door>("lab_k2")->IsOpen());

    FindByUid<Enemy>("lab_t1")->TakeDamage(9999, {});
    Use("lab_terminal");
    // While the doctor lives, the terminal offers no menu.
    EXPECT_FALSE(game.Hud().MenuOpen());
    Enemy& doctor = *FindByUid<Enemy>("lab_dr");
    EXPECT_FLOAT_EQ(doctor.hp, 910);
    doctor.TakeDamage(9999, {});
    Use("lab_terminal");
    ClickText(game, "UGASI Signal");
    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Zavrsena);

    ClickText(game, "Nastavi igru");
    game.Step(30);
    EXPECT_FALSE(Lab::Active || Interior::Inside || game.Hud().MenuOpen());
    EXPECT_LT(Distance(game.Player().Position(), Lab::SurfaceExit), 0.3f);
}

TEST_F(Laboratory, OnlyTheCardOpensTheChamberDoor) {
    Use("lab_ulaz");
    for (Enemy& enemy : Enemy::All) enemy.Owner().Destroy();  // Nobody else in reach for the power to choose.
    const Door& door = *FindByUid<Door>("lab_k2");
    game.Player().Teleport(door.Position() - Axis::Forward * 1.2f, 0);
    game.Step(2);
    Messages messages;
    Powers::I->Hack();
    game.Step(60);
    EXPECT_EQ(messages.Take(), Messages::Lines{"HAKER: nema uređaja u dometu."});
    EXPECT_FALSE(door.IsOpen() || GameState::Flag("otkljucano_lab_k2"));
    // An attempt that finds no target must cost no energy.
    EXPECT_EQ(Powers::I->energy, Powers::I->maxEnergy);
}

TEST_F(Laboratory, ALaterVisitFindsItAsItWasLeft) {
    Use("lab_ulaz");
    Use<Pickup>("lab_kartica_p");
    Use<Door>("lab_k2");
    Use("lab_bilj_1");
    game.Hud().Close();
    FindByUid<Enemy>("lab_dr")->TakeDamage(9999, {});
    Use("lab_izlaz");
    // Even an enemy who was left alive is gone once the player is outside, which shows that the
    // place was taken down.
    EXPECT_FALSE(FindByUid<Enemy>("lab_s1"));

    Use("lab_ulaz");
    EXPECT_TRUE(FindByUid<Enemy>("lab_s1"));
    // The guard comes back on re-entry, but the dead doctor and the collected card must not.
    EXPECT_FALSE(FindByUid<Enemy>("lab_dr") || FindByUid<Pickup>("lab_kartica_p"));
    EXPECT_TRUE(FindByUid<Door>("lab_k2")->IsOpen());
    const Vec3 terminal = Lab::Origin + Flat(Lab::TermPos);
    // A path blocked by a shut door would end far from the terminal, so this proves that
    // navigation also knows the door is open.
    EXPECT_LT(Distance(Navigation::FindPath(game.Player().Position(), terminal).corners.back(), terminal), 1);
    const int xp = GameState::Xp;
    Use("lab_bilj_1");
    EXPECT_EQ(GameState::Xp, xp);
}

TEST_F(Laboratory, TheEndingPaysOnceAndASilencedSirenStaysSilent) {
    const struct {
        bool off;
        std::string_view decision, ending;
    } choices[] = {
        {false, "zadrzan", "Podaci su kopirani."},
        {true, "ugasen", "Predajnik utihne."},
        {false, "ugasen", "Predajnik utihne."},
    };
    // Read once before the loop: all three endings are measured against it, so the reward must
    // total 500 and not 1500.
    const int money = GameState::Money;
    for (const auto& [off, decision, ending] : choices) {
        // The first choice keeps the signal and may still be changed to off by the second. The
        // third asks to keep it again, but the decision and the flag must stay with off.
        Lab::Finish(off);
        game.Step();
        EXPECT_EQ(GameState::Money, money + 500);
        EXPECT_EQ(GameState::Decisions["signal"], decision);
        EXPECT_EQ(GameState::Flag("signal_ugasen"), decision == "ugasen");
        EXPECT_TRUE(IsShowing(ending));
    }
}

}  // namespace
}  // namespace mt
