#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/multiplayer/net.h"
#include "support/game_session.h"
#include "support/peer.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

TEST(OnlinePresence, AGuestWakesBesideTheHostSeesTheOthersAndLeavesWithTheHost) {
    GameSession game;
    Peer host;
    // Each frame waits a little real time, or the stepped clock would time the host out before a datagram is in.
    const auto hear = [&](std::string_view message, const std::function<bool()>& heard) {
        host.Send(message);
        for (int tries = 0; tries < 200 && !heard(); ++tries) {
            host.Next(20);
            game.Step();
        }
        return heard();
    };
    ASSERT_EQ(Net::Join("Ana", fmt::format("127.0.0.1:{}", host.Port())), "");
    host.Await("HELLO");
    ASSERT_TRUE(hear("WELCOME|7", [] { return Net::Connected; }));
    game.Play();
    game.Step(4);
    const std::string state = host.Await("STATE");
    EXPECT_TRUE(state.starts_with("STATE|7|-0.70|") && state.find("|32.00|180.0|") != state.npos) << state;

    EXPECT_TRUE(hear("PLAYER|3|Emir", [] { return Scene::Find("Igrac_3"); }));
    EXPECT_FALSE(Scene::Find("Igrac_7"));
    EXPECT_TRUE(hear("LEFT|3", [] { return !Scene::Find("Igrac_3"); }));

    ASSERT_TRUE(hear("BYE|1", [] { return !Net::Active; }));
    EXPECT_TRUE(IsShowing("Veza s domaćinom je prekinuta."));
    game.RunFor(2.1f);
    EXPECT_EQ(Scene::CurrentName(), MenuScene);
    EXPECT_FALSE(GameController::I);
}

}  // namespace
}  // namespace mt
