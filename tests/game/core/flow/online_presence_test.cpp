/*
 * Runs the game as a guest while the test plays the host by hand, with text messages over a local
 * socket. Await reads what the guest sends; Hear sends one message and steps the game until its
 * effect shows. The guest is number 7 in all messages, so anything under another number stands for
 * another player.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "game/activities/vehicles/drivable.h"
#include "game/multiplayer/net.h"
#include "support/game_session.h"
#include "support/near.h"
#include "support/peer.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

/// The game scene of guest 7, whose host is a bare socket.
class OnlineGuest : public testing::Test {
protected:
    // The steps follow the handshake: the guest's greeting, the host's welcome with a number, and
    // only then the scene, which is thus built with the connection in place.
    void SetUp() override {
        ASSERT_EQ(Net::Join("Ana", fmt::format("127.0.0.1:{}", host.Port())), "");
        host.Await("HELLO");
        ASSERT_TRUE(Hear("WELCOME|7", [] { return Net::Connected; }));
        game.Play();
    }

    /// Each frame waits a little real time, or the stepped clock would time the host out before a datagram is in.
    bool Hear(std::string_view message, const std::function<bool()>& heard) {
        host.Send(message);
        // The message goes out once. The limit of 200 frames makes one without effect fail instead
        // of hanging the test.
        for (int tries = 0; tries < 200 && !heard(); ++tries) {
            host.Next(20);
            game.Step();
        }
        return heard();
    }

    GameSession game;
    Peer host;
};

TEST_F(OnlineGuest, WakesBesideTheHostSeesTheOthersAndLeavesWithTheHost) {
    game.Step(4);
    const std::string state = host.Await("STATE");
    // Matched in two pieces, so that the field between them is left open.
    EXPECT_TRUE(state.starts_with("STATE|7|-0.70|") && state.find("|32.00|180.0|") != state.npos) << state;

    EXPECT_TRUE(Hear("PLAYER|3|Emir", [] { return Scene::Find("Igrac_3"); }));
    // The guest must not meet a copy of itself.
    EXPECT_FALSE(Scene::Find("Igrac_7"));
    EXPECT_TRUE(Hear("LEFT|3", [] { return !Scene::Find("Igrac_3"); }));

    ASSERT_TRUE(Hear("BYE|1", [] { return !Net::Active; }));
    // The notice comes first, and the menu replaces the scene about two seconds later, taking the
    // controller with it.
    EXPECT_TRUE(IsShowing("Veza s domaćinom je prekinuta."));
    game.RunFor(2.1f);
    EXPECT_EQ(Scene::CurrentName(), MenuScene);
    EXPECT_FALSE(GameController::I);
}

TEST_F(OnlineGuest, SendsThePoseOfTheCarItDrivesAndFollowsThoseThatOthersDrive) {
    Drivable& own = *Drivable::Registry.Find([](const Drivable& car) { return !car.broken; });
    Drivable& other = *Drivable::Registry.Find([&](const Drivable& car) { return !car.broken && &car != &own; });
    own.Enter(game.Player());
    game.Step(8);
    const std::optional<VehicleState> sent = Wire::ParseVehicleState(Wire::Split(host.Await("VEH")));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->driver, 7);
    EXPECT_EQ(sent->index, own.index);
    EXPECT_TRUE(Near(sent->position, own.Position(), 0.3f));
    // Directions are compared instead of angles, since 350 and -10 degrees are the same heading.
    EXPECT_TRUE(Near(YawRotation(sent->yaw) * Axis::Forward, own.Owner().Forward(), 0.05f));
    EXPECT_TRUE(Text::Contains(host.Await("STATE"), "|drive|"));

    // Neither a claim on the car that is driven here nor an unknown car moves anything.
    const Vec3 there = other.Position() + Vec3(3, 0, 0);
    host.Send(Wire::Format(VehicleState{3, own.index, there, 0}));
    host.Send(Wire::Format(VehicleState{3, -5, there, 0}));
    // Sent after the two bad claims, so that they have had their turn by the time its effect is
    // seen and the guest's own car is checked. A yaw of 90 turns the car to face right.
    EXPECT_TRUE(Hear(Wire::Format(VehicleState{3, other.index, there, 90}), [&] {
        return Near(other.Position(), there, 0.1f) && Near(other.Owner().Forward(), Axis::Right, 0.1f);
    }));
    EXPECT_TRUE(Near(own.Position(), sent->position, 0.5f));
}

}  // namespace
}  // namespace mt
