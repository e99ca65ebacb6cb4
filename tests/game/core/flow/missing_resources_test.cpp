/*
 * Takes the game from the menu through walking, an attack, a room and a fast travel with no data
 * files at all, to show that none of these steps depends on one. The empty folder is set up before
 * the session, so that starting the game is covered as well.
 */
#include <gtest/gtest.h>

#include "engine/graphics/font.h"
#include "engine/input/input_feed.h"
#include "game/places/interiors/interior.h"
#include "game/world/streaming/open_world.h"
#include "support/game_session.h"
#include "support/test_model.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

/// The share of the picture that differs plainly from its middle: none in a blank one.
double Variety(const Bitmap& picture) {
    // Only green is compared. With a middle of 100, a pixel of 111 counts as different and one of
    // 110 does not.
    const int middle = picture.At(picture.width / 2, picture.height / 2).g;
    const auto differing =
        std::ranges::count_if(picture.pixels, [&](auto pixel) { return std::abs(pixel.g - middle) > 10; });
    return static_cast<double>(differing) / static_cast<double>(picture.pixels.size());
}

TEST(MissingResources, TheGameStartsAndPlaysWithAnEmptyDataFolder) {
    const TestData nothing;
    GameSession game(Output::OffScreen, {640, 360});
    // Answered beforehand, so that the age question does not stand in front of the menu.
    AgeGate::Confirm();
    Scene::Load(MenuScene);
    game.Step(2);
    EXPECT_GT(Font::Advance(U'Č', false), 0) << "the menu cannot be read";
    ClickText(game, "NOVA IGRA");
    game.Step(2);
    ASSERT_EQ(Scene::CurrentName(), GameScene);

    PlayerController& player = game.Player();
    const Vec3 start = player.Position();
    InputFeed::KeyDown(Key::W);
    game.RunFor(1);
    InputFeed::KeyUp(Key::W);
    player.Attack();
    EXPECT_GT(FlatDistance(player.Position(), start), 1);

    Interior::Enter(PlaceKind::Kafana, "Kafana", 1, start, 0, player);
    game.RunFor(1);
    // Rooms lie at a height of their own, so the height alone tells that the player is inside.
    EXPECT_NEAR(player.Position().y, Interior::Origin.y, 0.5);

    const Town& town = OpenWorld::I->Towns().back();
    ASSERT_TRUE(OpenWorld::I->FastTravel(OpenWorld::I->TownTravelPoint(town), town.name));
    game.RunFor(8);
    EXPECT_EQ(OpenWorld::I->CurrentTown(), &town);
    EXPECT_GT(Variety(game.Capture()), 0.1);
}

}  // namespace
}  // namespace mt
