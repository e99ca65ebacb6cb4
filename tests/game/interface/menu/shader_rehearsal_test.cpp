#include "game/interface/menu/shader_rehearsal.h"

#include <gtest/gtest.h>

#include "game/characters/powers/powers.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"
#include "game/world/atmosphere/atmosphere.h"
#include "support/game_session.h"

namespace mt {
namespace {

void ToggleLamp(PlayerController& player) {
    player.powers->cooldown.clear();
    player.powers->ToggleLamp();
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
        EXPECT_EQ(game.Stats().programs, rehearsed) << name;
    }
}

}  // namespace
}  // namespace mt
