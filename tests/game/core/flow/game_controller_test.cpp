/*
 * Plays the game scene from launch to death and checks that the controller, the interface, the
 * clock and the static GameState agree. A test starts a session, acts through keys, button texts
 * or direct calls, and then steps the game, because a loaded slot replaces the scene only at a
 * later frame. GameState and the slots do not belong to the session, so what one scene leaves
 * behind can reach the next unless it is cleared.
 */
#include "game/core/flow/game_controller.h"

#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/input/input_feed.h"
#include "game/core/flow/ads.h"
#include "game/core/state/game_state.h"
#include "game/world/streaming/open_world.h"
#include "support/game_session.h"
#include "support/starting_state.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

// Where a new game begins and where the dead wake. Yard is simply a place far enough away to tell
// the two apart.
constexpr Vec3 Hall{-3, 0.1f, 31};
constexpr Vec3 Yard{2, 0.1f, -6};

TEST(GameScene, TheAgeGateHoldsTheGameWhateverIsPressedAndAsksOnlyOnce) {
    GameSession game;
    game.Launch();
    // Escape comes twice, so that a second press cannot undo what the first was refused, or open
    // the menu after it.
    for (const Key key : {Key::Escape, Key::Escape, Key::Tab}) {
        InputFeed::Tap(key);
        game.Step();
        EXPECT_EQ(Clock::TimeScale(), 0);
        EXPECT_FALSE(Cursor::IsLocked());
        EXPECT_FALSE(game.Hud().MenuOpen());
        EXPECT_TRUE(game.Player().Locked());
    }
    // Frames go by while the time scale is 0, so no play time may gather.
    game.RunFor(6);
    EXPECT_EQ(GameState::PlayTime, 0);

    ClickText(game, "IMAM 18+");
    game.Step(2);
    EXPECT_TRUE(IsShowing("Poglavlje 1 — Buđenje")) << "the title card has waited";
    EXPECT_TRUE(IsShowing("Izlaz iz hale je na sjeveru."));
    EXPECT_GT(GameState::PlayTime, 0);
    EXPECT_TRUE(Cursor::IsLocked());
    EXPECT_FALSE(game.Player().Locked());
    // The answer outlasts the scene: a second launch must not ask again.
    game.Launch();
    EXPECT_FALSE(IsShowing("UPOZORENJE"));
}

TEST(GameScene, AndroidAsksAboutAdvertsAfterTheAgeGate) {
    Platform::SetKind(PlatformKind::Android);
    GameSession game;
    game.Launch();
    EXPECT_FALSE(IsShowing("REKLAME I PRIVATNOST"));
    ClickText(game, "IMAM 18+");
    game.Step(2);
    // Time has to stay stopped between the two questions and runs again only when the second is
    // answered.
    EXPECT_EQ(Clock::TimeScale(), 0);
    ClickText(game, "Nepersonalizirane reklame");
    EXPECT_EQ(Ads::Consent(), AdsConsent::NotPersonalized);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST(GameScene, APhoneShowsItsLastErrorForAWhile) {
    Platform::SetKind(PlatformKind::OtherMobile);
    GameSession game;
    game.Play();
    Log::Error("{}", std::string(300, 'x'));
    game.Step();
    // Of the 300 characters exactly 160 may be shown: a run of 160 is found and one of 161 is not.
    EXPECT_TRUE(IsShowing(std::string(160, 'x')));
    EXPECT_FALSE(IsShowing(std::string(161, 'x')));
    game.RunFor(20);
    EXPECT_FALSE(IsShowing("vidljivih objekata"));
}

TEST(GameScene, LoadingASlotRebuildsTheSceneAroundTheSavedPlace) {
    GameSession game;
    game.Play();
    EXPECT_LT(FlatDistance(game.Player().Position(), Hall), 0.05f);
    EXPECT_TRUE(IsShowing("Poglavlje 1 — Buđenje"));
    // The slot is still empty, so the player is told so and the running scene stays in use below.
    game.Game().LoadSlot(3);
    EXPECT_TRUE(IsShowing("Pozicija je prazna."));

    game.Player().Teleport(Yard, 70);
    game.Game().SaveToSlot(3);
    // Earned after saving, so the load must drop it and bring back the saved 100. The pause menu
    // is opened to see that loading also sets the time going again.
    GameState::AddMoney(50);
    game.Hud().OpenPause();
    game.Game().LoadSlot(3);
    game.Step(2);

    EXPECT_LT(FlatDistance(game.Player().Position(), Yard), 0.05f);
    EXPECT_EQ(game.Player().Yaw(), 70);
    EXPECT_EQ(GameState::Money, 100);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(IsShowing("Poglavlje 1 — Buđenje"));
}

TEST(GameScene, ALoadedGameStandsOnTheGroundOrAboveIt) {
    GameSession game;
    game.Play();
    const float hubFloor = OpenWorld::I->Height(Yard.x, Yard.z);
    constexpr Vec2 Hills{4000, -5000};
    const float hills = OpenWorld::I->Height(Hills.x, Hills.y);
    // The height expected after each load. A believable one is kept, such as 300 in the air; one
    // far below or far above gives way to the ground's height at the same x and z. The place on
    // the map is kept in every case.
    const struct {
        Vec3 saved;
        float standsAt;
    } cases[] = {
        {Yard, Yard.y},                        // as the game saves it
        {{Yard.x, 300, Yard.z}, 300},          // in the air, and falling
        {{Yard.x, -11999, Yard.z}, hubFloor},  // under the ground, where no save of the game lies
        {{Yard.x, -3000, Yard.z}, hubFloor},   // the rooms' depth: indoors the door outside is saved
        {{Yard.x, 11999, Yard.z}, hubFloor},   // far above every peak
        {{Yard.x, -5e4f, Yard.z}, hubFloor},
        {{Hills.x, -11999, Hills.y}, hills},
    };
    for (const auto& [saved, standsAt] : cases) {
        // Encoded and written straight into the slot's file, because playing would not produce
        // most of these heights.
        const SaveData record{.hasPos = true, .px = saved.x, .py = saved.y, .pz = saved.z};
        ASSERT_EQ(Files::Write(GameState::SlotPath(1), SaveFormat::Encode(record, "", 1)), "");
        game.Game().LoadSlot(1);
        game.Step(2);
        const Vec3 position = game.Player().Position();
        EXPECT_LT(FlatDistance(position, saved), 0.05f) << saved.y;
        EXPECT_NEAR(position.y, standsAt, 0.5f) << saved.y;
    }
}

TEST(GameScene, TheOldScenesLastFrameDoesNotReachALoadedGame) {
    GameSession game;
    game.Play();
    game.Game().SaveToSlot(2);
    game.Game().LoadSlot(2);
    // Between LoadSlot and the next frame the old scene can still act. What it does to health and
    // discoveries here must not show in the loaded game.
    game.Player().TakeDamage(40, {});
    GameState::Discover("Negdje");
    game.Step();
    EXPECT_EQ(GameState::Health, 100);
    EXPECT_EQ(std::ranges::count(GameState::Discovered, "Negdje"), 0);
}

TEST(GameScene, TheDeadAreNotSavedAndWakeInTheHallWithWhatTheyHad) {
    GameSession game;
    // The saved place is the yard, so waking in the hall shows that death does not send the player
    // back to it.
    GameState::Apply({.level = 3, .hasPos = true, .px = Yard.x, .py = Yard.y, .pz = Yard.z});
    game.Play();
    GameState::AddItem("voda");
    game.Player().TakeDamage(1000, {});
    game.RunFor(1);
    // The same notice saves the game for a living player, as the end of this test shows. Here it
    // must neither save nor open the menu, and so the death screen has no last position to offer.
    Scene::NotifyPause(true);
    EXPECT_FALSE(game.Hud().MenuOpen());
    game.RunFor(0.7f);
    // The inventory must not push the death screen aside.
    game.Hud().Toggle("inventory");
    EXPECT_EQ(game.Hud().OverlayName(), "death");
    EXPECT_FALSE(IsShowing("Učitaj posljednju poziciju"));

    ClickText(game, "Probudi se ponovo u hali");
    game.Step();
    EXPECT_FLOAT_EQ(GameState::Health, 72);
    EXPECT_TRUE(GameState::Has("voda"));
    EXPECT_LT(FlatDistance(game.Player().Position(), Hall), 0.05f);
    // Alive again, the player is saved, into slot 1.
    Scene::NotifyPause(true);
    EXPECT_EQ(GameState::LatestSlot(), 1);
}

TEST(GameScene, ASlotThatATestLeftLoadingIsNotLoadedByTheNextTest) {
    {
        GameSession game;
        game.Play();
        GameState::AddMoney(777);
        ASSERT_TRUE(game.Game().SaveToSlot(1));
        game.Game().LoadSlot(1);  // The scene would change at the next frame, which this test never reaches.
    }
    StartingState::Restore();  // As it runs between two tests.
    // Read after the restore, so it is the money of a clean start. The next session must show this
    // sum and not the 777 added above, nor a place taken from the slot.
    const int money = GameState::Money;
    GameSession next;
    next.Play();
    EXPECT_EQ(GameState::Money, money);
    EXPECT_FALSE(GameState::HasSavedPosition);
}

}  // namespace
}  // namespace mt
