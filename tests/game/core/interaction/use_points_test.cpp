/*
 * Uses pickups, doors, usable points and trigger zones and checks what is remembered of them
 * outside the objects themselves. Several tests build an object a second time under the same id,
 * to see whether it comes back as it was left or not at all. The player starts 20 units away, so
 * the objects near the origin change only through the calls that a test makes.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/trigger_zone.h"
#include "game/core/interaction/usable.h"
#include "support/messages.h"
#include "support/test_app.h"

namespace mt {
namespace {

using Lines = Messages::Lines;

class UsePoints : public testing::Test {
protected:
    UsePoints() {
        GameState::NewGame();
        // One unit thick and centred half a unit down, so that its top lies at height 0.
        level.Add<BoxCollider>(Vec3{100, 1, 100}, Vec3{0, -0.5f, 0});
    }

    Door& BuildDoor() { return Door::Create(level, "d", {}, 1.2f, 2.2f, "kljuc_skladista", true, Colors::Grey); }
    // The line crosses the doorway at height 1, from one side of the wall to the other, and meets
    // the door while that is shut.
    static bool DoorwayIsClear() { return !Physics::LineCast({0, 1, -1}, {0, 1, 1}); }

    TestApp app;
    Messages said;
    Node& level = Node::Create("nivo");
    PlayerController& player = PlayerController::Spawn({20, 0.1f, 0}, 0);
};

TEST_F(UsePoints, APickupStaysWhileTooHeavyAndIsThenGoneForGood) {
    // Heavy enough to leave no room for the two batteries.
    GameState::AddItem("paket", 25);
    Pickup* pickup = Pickup::Create(level, "baterija", "b1", {}, 2);
    pickup->Interact(player);
    EXPECT_EQ(Interactable::All.Count(), 1);

    GameState::RemoveItem("paket");
    pickup->Interact(player);
    EXPECT_EQ(GameState::Count("baterija"), 2);
    EXPECT_TRUE(Interactable::All.IsEmpty());
    // The id is used up, so nothing is created and the caller gets null.
    EXPECT_EQ(Pickup::Create(level, "baterija", "b1", {}), nullptr);
}

TEST_F(UsePoints, ADoorIsUnlockedOnceAndIsRebuiltAsItWasLeft) {
    Door& door = BuildDoor();
    door.Interact(player);
    EXPECT_EQ(said.Take(), Lines{"Zaključano."});
    GameState::Skills.push_back("tehnika_1");
    EXPECT_EQ(door.Prompt(), "Obij bravu (vještina Tehnika)");
    door.Interact(player);
    EXPECT_EQ(said.Take(), (Lines{"+20 iskustva — obijena brava", "Otključano."}));
    // Looked at in mid-swing: one use has both unlocked the door and set it moving, but until it
    // is fully open it blocks the way and takes no further use.
    EXPECT_FALSE(door.CanInteract());
    EXPECT_FALSE(DoorwayIsClear());
    app.RunFor(1);
    EXPECT_TRUE(door.IsOpenFully());
    EXPECT_TRUE(DoorwayIsClear());

    door.Owner().Destroy();
    Door& rebuilt = BuildDoor();
    EXPECT_TRUE(DoorwayIsClear());
    // Shuts the door that was rebuilt open. The next one built under this id offers to be opened
    // and asks for neither key nor skill, so it is shut but still unlocked.
    rebuilt.Interact(player);
    EXPECT_EQ(BuildDoor().Prompt(), "Otvori vrata");
}

TEST_F(UsePoints, AKeyIsPreferredToPickingAndIsKept) {
    GameState::Skills.push_back("tehnika_1");
    GameState::AddItem("kljuc_skladista");
    Door& door = BuildDoor();
    door.Interact(player);
    EXPECT_TRUE(door.IsOpen());
    // Picking the lock would have given 20, so 0 shows that the key did the work.
    EXPECT_EQ(GameState::Xp, 0);
    EXPECT_TRUE(GameState::Has("kljuc_skladista"));
}

TEST_F(UsePoints, AOnceOnlyPointLastsUntilAUseCounts) {
    int uses = 0;
    // The result says whether the use counted: false keeps the point in place, true removes it for
    // good.
    const auto worksTheSecondTime = [&](PlayerController&) { return ++uses == 2; };
    Usable* point = Usable::Create(level, "u", {}, "Probaj", worksTheSecondTime, true);
    point->Interact(player);
    EXPECT_EQ(Interactable::All.Count(), 1);
    point->Interact(player);
    EXPECT_TRUE(Interactable::All.IsEmpty());
    EXPECT_EQ(Usable::Create(level, "u", {}, "Probaj", worksTheSecondTime, true), nullptr);
}

TEST_F(UsePoints, AZoneSpeaksOnceButReportsEveryEntry) {
    int entries = 0;
    TriggerZone& zone = TriggerZone::Create(level, {0, 1, 0}, {4, 2, 4}, "Grad", "u_gradu", "Tiho je.");
    const Subscription counting = zone.Entered.Subscribe([&] { ++entries; });
    // In, out and in again, as the zone reaches only 2 units to each side. The steps after each
    // move let the zone notice it.
    for (const float x : {0, 20, 0}) {
        player.Teleport({x, 0.1f, 0}, 0);
        app.Step(3);
    }
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(said.Take(), (Lines{"Otkrivena lokacija: Grad", "+15 iskustva — istraživanje", "Tiho je."}));
}

}  // namespace
}  // namespace mt
