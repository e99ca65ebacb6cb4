/*
 * Renders off the screen and counts the shader programs built so far, to show that the menu first
 * appears with very few and later has all that the first minutes of play draw with. The count is
 * read after a Capture, so that the frame in question has been drawn.
 */
#include "game/interface/menu/shader_rehearsal.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "game/characters/powers/powers.h"
#include "game/interface/menu/menu_backdrop.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"
#include "game/world/atmosphere/atmosphere.h"
#include "support/game_session.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

// The cooldown is cleared first because the test switches the lamp again after a few frames.
void ToggleLamp(PlayerController& player) {
    player.powers->cooldown.clear();
    player.powers->ToggleLamp();
}

// The yard's root must exist by now, since the result of Find is used unchecked.
int HiddenInTheYard() {
    const std::vector<Drawable*> drawables = Scene::Find("MeniScena")->GetAllInChildren<Drawable>();
    return static_cast<int>(std::ranges::count(drawables, false, &Drawable::IsEnabled));
}

TEST(ShaderRehearsal, TheMenuShowsItsButtonsBeforeItsYardAndThenTheWholeYard) {
    GameSession game(Output::OffScreen, {320, 180});
    AgeGate::Confirm();
    Scene::Load(MenuScene);
    game.Step(2);
    game.Capture();
    EXPECT_TRUE(IsShowing("NOVA IGRA"));
    // With no main camera the yard is not drawn yet, and the buttons need not wait for its
    // shaders.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_LE(game.Stats().programs, 2) << "Only the interface's are needed at first.";

    ASSERT_TRUE(game.RunUntil(MenuBackdrop::InView, 10));
    EXPECT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(HiddenInTheYard(), 0);
}

TEST(ShaderRehearsal, TheMenuBuildsEveryShaderThatTheFirstPlacesAndLightsDrawWith) {
    GameSession game(Output::OffScreen, {320, 180});
    AgeGate::Confirm();
    Scene::Load(MenuScene);
    ASSERT_TRUE(game.RunUntil(ShaderRehearsal::Finished, 60));
    game.Capture();
    const int rehearsed = game.Stats().programs;

    game.Launch();
    PlayerController& player = game.Player();
    const Vec3 outside = player.Position();
    // The cases build on each other and cannot change places: the lamp lit in the second still
    // burns in the room, the fourth puts it out, and the last must leave the laboratory before it
    // can rain outside.
    const struct {
        std::string_view name;
        std::function<void()> act;
    } cases[] = {
        {"a new game", [] {}},
        {"the lamp", [&] { ToggleLamp(player); }},
        {"a room with the lamp", [&] { Interior::Enter(PlaceKind::Kafana, "Kafana", 1, outside, 0, player); }},
        {"a room without it", [&] { ToggleLamp(player); }},
        {"the laboratory", [&] { Lab::Enter(player); }},
        {"rain",
         [&] {
             Lab::Exit(player);
             Scene::FindAll<Atmosphere>().front()->SetRain(true, true);
         }},
    };
    for (const auto& [name, act] : cases) {
        act();
        game.Step(3);
        game.Capture();
        // The total must stay the same after each step; the name tells which one needed a new
        // program.
        EXPECT_EQ(game.Stats().programs, rehearsed) << name;
    }
}

}  // namespace
}  // namespace mt
