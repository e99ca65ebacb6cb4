/*
 * Moves one player about by feeding keys, time and obstacles, and checks his movement, health and
 * prompt and above all his camera. The fixture gives an app, a wide floor and the player; a test
 * adds blocks or terrain, runs some steps and reads his state. Keys stay down until released and
 * the camera starts from where the last step left it, so the order within a test matters. The
 * shadow mode of his model tells whether he is drawn: On means that he is, Only that just his
 * shadow remains.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/input/input_feed.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/horns.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/player/targeting.h"
#include "game/core/interaction/interactable.h"
#include "game/core/state/game_state.h"
#include "support/near.h"
#include "support/solids.h"
#include "support/test_app.h"

namespace mt {
namespace {

class Thing : public Interactable {
public:
    std::string Prompt() const override { return Owner().Name(); }
    void Interact(PlayerController&) override { Owner().Destroy(); }
};

/// A player standing at the origin of a floor, facing +z.
class Player : public testing::Test {
protected:
    void SetUp() override {
        GameState::NewGame();
        app.Step(5);
    }

    // Members are built in the order written: the app first, then the floor, then the player who
    // stands on it. SetUp resets the shared game state after that.
    TestApp app;
    Collider& floor = AddFloor({}, 200);
    PlayerController& player = PlayerController::Spawn({}, 0);
};

}  // namespace

TEST_F(Player, RunsWhereHeLooksAndSprintsUntilHeIsTired) {
    player.SetView(90);
    InputFeed::KeyDown(Key::W);
    app.RunFor(1);
    EXPECT_TRUE(Near(Flat(player.velocity), {4.2f, 0, 0}));
    EXPECT_NEAR(player.Owner().Yaw(), 90, 1);

    InputFeed::KeyDown(Key::LeftShift);
    app.RunFor(1);
    EXPECT_EQ(player.animState, "sprint");
    app.RunFor(4);
    EXPECT_LT(player.stamina, 2);

    player.menuOpen = true;
    app.RunFor(0.5f);
    EXPECT_EQ(player.animState, "idle");
}

TEST_F(Player, StaysCrouchedUnderALowCeiling) {
    // The slab spans z from 2 to 4 with its underside at 1.3 m. Crouch is released at its middle,
    // and W stays down so that he walks out and can stand up again.
    AddBlock({0, 1.8f, 3}, {4, 1, 2});
    InputFeed::KeyDown(Key::LeftCtrl);
    InputFeed::KeyDown(Key::W);
    ASSERT_TRUE(app.RunUntil([&] { return player.Position().z > 3; }));
    InputFeed::KeyUp(Key::LeftCtrl);
    app.Step(2);
    EXPECT_TRUE(player.crouching);
    EXPECT_TRUE(app.RunUntil([&] { return !player.crouching && player.Position().z > 6; }));
}

TEST_F(Player, ALongFallHurtsOnLandButNotIntoWaterAndHeDiesOnce) {
    int deaths = 0;
    const Subscription died = player.Died.Subscribe([&] { ++deaths; });
    player.Teleport({0, 4, 0}, 0);
    app.RunFor(2);
    EXPECT_EQ(GameState::Health, 100);
    player.Teleport({0, 8, 0}, 0);
    app.RunFor(2);
    EXPECT_NEAR(GameState::Health, 80, 2);

    // The floor reaches 100 m from the origin, so x = 500 is past its edge, over water. A 60 m
    // fall costs nothing there; the same fall over the floor kills him.
    player.Teleport({500, 60, 0}, 0);
    app.RunFor(8);
    EXPECT_EQ(player.animState, "swim");
    EXPECT_NEAR(GameState::Health, 80, 2);

    player.Teleport({0, 60, 0}, 0);
    app.RunFor(8);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Player, ASlideDownAFaceTooSteepToStandOnEndsUnhurt) {
    const struct { float degrees, run; } faces[] = {{65, 12}, {75, 8}};
    for (const auto& [degrees, run] : faces) {
        const float rise = std::tan(Radians(degrees));
        // The face comes down to 0 at z = run. At 65 degrees he starts 11 m before that, at a
        // height of 11 * 2.14 = 23.6 m. That is about three times the drop that costs 20 points in
        // the fall test, so a slide counted as a fall would show.
        const auto face = [&](float, float z) { return std::max(run - z, 0.0f) * rise; };
        Collider& ground = AddTerrain({-8, 0, 0}, {4, 8}, face);
        player.Teleport({0, face(0, 1) + 0.3f, 1}, 0);
        ASSERT_TRUE(app.RunUntil([&] { return player.Position().z > run && player.Position().y < 0.1f; }, 40))
            << degrees;
        app.Step(5);
        EXPECT_EQ(GameState::Health, 100) << degrees;
        ground.Owner().Destroy();
        player.Teleport({}, 0);
        app.Step(2);
    }
}

TEST_F(Player, ThePromptFollowsTheBestTargetAndClearsWhenItVanishes) {
    std::vector<std::string> prompts;
    const Subscription heard =
        player.PromptChanged.Subscribe([&](const std::string& text) { prompts.push_back(text); });
    Node::Create("behind", {0, 0, -1}).Add<Thing>();
    Node::Create("overhead", {0, 5, 0.2f}).Add<Thing>();
    Node& far = Node::Create("far", {0, 0, 2});
    far.Add<Thing>();
    Node::Create("near", {0, 0, 1}).Add<Thing>();
    app.Step(2);
    player.Interact();
    app.Step(2);
    far.Destroy();
    app.Step(2);
    // The things behind him and 5 m overhead are never offered. Using the near one clears the
    // prompt before the far one, now the best target, takes over; destroying that one leaves the
    // prompt empty.
    EXPECT_EQ(prompts, (std::vector<std::string>{"near", "", "far", ""}));
}

TEST_F(Player, TheCameraJumpsInFrontOfAWallAndEasesBack) {
    Node& wall = AddBlock({0, 2, -2}, {10, 10, 1}).Owner();
    // The wall's face is 1.5 m behind him, and one step must bring the camera in front of it,
    // without easing. The way back is eased: still under 2 m after a step, 4 m after two seconds.
    app.Step();
    EXPECT_LT(player.CameraDistance(), 1.3f);
    EXPECT_GT(player.cam->Position().z, -1.5f);
    wall.Destroy();
    app.Step();
    EXPECT_LT(player.CameraDistance(), 2);
    app.RunFor(2);
    EXPECT_NEAR(player.CameraDistance(), 4, 0.01f);
}

TEST_F(Player, TheCameraStaysOnHisSideOfAWallBesideHimAndHidesHimWhenItCannotStandBack) {
    const auto drawn = [&] { return player.Anim->model->GetInChildren<Drawable>()->shadows == Shadows::On; };
    Node& beside = AddBlock({0.5f, 2, 0}, {0.2f, 10, 20}).Owner();  // Its face is 0.4 m to his right.
    app.Step();
    EXPECT_LT(player.cam->Position().x, 0.3f);
    EXPECT_GT(player.CameraDistance(), 3);
    EXPECT_TRUE(drawn());

    Node& behind = AddBlock({0, 2, -0.6f}, {20, 10, 0.2f}).Owner();
    app.Step();
    EXPECT_GT(player.cam->Position().z, -0.5f);
    EXPECT_FALSE(drawn()) << "the camera is at the back of his head";

    beside.Destroy();
    behind.Destroy();
    app.RunFor(1);
    EXPECT_TRUE(drawn());
}

TEST_F(Player, TheCameraLooksOverHisRightShoulderWhileThereIsRoomBehindItAndOverTheLeftOnlyWhereThereIsNone) {
    enum Side { Right, Left, Eyes };
    constexpr float Open = 0;  ///< Nothing behind that shoulder.
    // Walls behind each shoulder, leaving the room asked for and not a step more: the sphere that the camera sweeps
    // back from the shoulder has a radius of 0.25 m and keeps 0.2 m from what it meets. Rows run in order, each from
    // where the one before left the camera.
    const struct {
        // Room of 0.8 or 0.794 m is enough to keep the camera on the right, 0.6 or 0.5 m is not.
        // It then goes left if that side has room, as with 1.5 m; with 0.6 m right and 0.3 m left
        // neither will do, and it moves to his eyes at distance 0.
        float right, left;
        Side side;
        float distance;
    } rows[] = {
        {Open, Open, Right, 4},
        {0.8f, 0.8f, Right, 0.8f},
        // A wall met 1 m along a sweep from his head toward a stand 4 m behind the shoulder.
        {0.794f, 0.794f, Right, 0.794f},
        {0.5f, Open, Left, 4},
        {2.26f, 2.78f, Right, 2.26f},  // back on the right, although the left has more room
        {0.6f, 0.3f, Eyes, 0},
        {0.5f, 1.5f, Left, 1.5f},
        {Open, 0.5f, Right, 4},
    };
    const auto drawn = [&] { return player.Anim->model->GetInChildren<Drawable>()->shadows == Shadows::On; };
    player.RotateCamera({0, player.Pitch()});  // level, so that the walls' distances are the sweep's
    app.RunFor(2);
    std::vector<Node*> walls;
    for (const auto& [right, left, side, distance] : rows) {
        SCOPED_TRACE(testing::Message() << "room " << right << " right, " << left << " left");
        for (Node* wall : walls) wall->Destroy();
        walls.clear();
        for (const auto& [room, x] : {std::pair{right, 1.0f}, std::pair{left, -1.0f}}) {
            // The near face lies 0.45 m beyond the room asked for, the sphere's radius plus the
            // gap: room 0.8 puts the centre at -1.5 and the face at -1.25. Sideways the wall runs
            // from 0.12 to 4 m, so it stands behind one shoulder and leaves the other open.
            if (room != Open) walls.push_back(&AddBlock({x * 2.06f, 2, -(room + 0.7f)}, {3.88f, 10, 0.5f}).Owner());
        }
        const float before = player.CameraDistance();
        app.Step();
        // Coming closer has to happen within one step, or the camera would spend frames inside the
        // wall. Moving away may take the two seconds below.
        if (distance < before) {
            EXPECT_NEAR(player.CameraDistance(), distance, 0.01f) << "not in the same frame";
        }
        app.RunFor(2);
        EXPECT_NEAR(player.CameraDistance(), distance, 0.01f);
        const float x = player.cam->Position().x;
        EXPECT_EQ(drawn() ? (x > 0.2f ? Right : x < -0.2f ? Left : Eyes) : Eyes, side) << "the camera is at x " << x;
    }
}

TEST_F(Player, InACornerOrADoorwayTheCameraShowsHimOrTheWayAheadAndNeverAWall) {
    // Two rooms of 0.3 m walls. The first is 4 m square inside; the second, 10 x 8 m, is parted across its middle by a
    // wall with a door 1.2 m wide, where a jamb beside him may stand between him and a camera far along the wall.
    constexpr Bounds Room{{-0.45f, 0, -0.45f}, {3.55f, 7, 3.55f}};
    constexpr Bounds Parted{{20, 0, -4}, {30, 7, 4}};
    for (const Bounds& inside : {Room, Parted}) {
        const Vec3 middle = inside.Center();
        const Vec3 size = inside.Size();
        for (const float side : {-1.0f, 1.0f}) {
            AddBlock({middle.x + side * (size.x + 0.3f) / 2, 3.5f, middle.z}, {0.3f, 7, size.z + 0.6f});
            AddBlock({middle.x, 3.5f, middle.z + side * (size.z + 0.3f) / 2}, {size.x + 0.6f, 7, 0.3f});
        }
    }
    for (const float side : {-1.0f, 1.0f}) AddBlock({25 + side * 2.8f, 3.5f, 0}, {4.4f, 7, 0.3f});
    AddBlock({25, 4.6f, 0}, {1.2f, 4.8f, 0.3f});  // above the door

    const struct {
        Vec3 spot;
        Bounds inside;
        // At yaw 225 in the first corner he faces the walls' meeting point, so the whole diagonal
        // of the room lies behind him. Yaw 45 does the same in the opposite corner, and yaw 0 in
        // the doorway has half the parted room behind it.
        float standsBack;  ///< A view in which there is room to stand well back.
    } places[] = {{{0, 0, 0}, Room, 225}, {{3.1f, 0, 3.1f}, Room, 45}, {{25, 0, 0}, Parted, 0}};
    constexpr float LensClearance = 0.1f;  // The corners of the near plane lie 0.08 m from the lens.
    const auto drawn = [&] { return player.Anim->model->GetInChildren<Drawable>()->shadows == Shadows::On; };
    const auto notHis = [&](const Hit& hit) { return !player.Owns(*hit.collider); };

    for (const auto& [spot, inside, standsBack] : places) {
        const Bounds free{inside.min + LensClearance, inside.max - LensClearance};
        player.Teleport(spot, 0);
        for (float yaw = 0; yaw < 360; yaw += 15) {
            player.SetView(yaw);
            app.RunFor(1);
            SCOPED_TRACE(testing::Message() << "at " << spot.x << ", " << spot.z << ", yaw " << yaw);
            const Vec3 camera = player.cam->Position();
            const Vec3 feet = player.Position();
            EXPECT_TRUE(free.Contains(camera)) << "in a wall";
            EXPECT_FALSE(Physics::RayCast(camera, player.cam->Owner().Forward(), 0.25f, notHis)) << "facing a wall";
            if (drawn()) {
                EXPECT_TRUE(FlatDistance(camera, feet) > 0.35f + LensClearance || camera.y > feet.y + 1.8f) << "in him";
                EXPECT_FALSE(Physics::LineCast(camera, Above(feet, 1.65f), notHis)) << "a wall hides him";
            } else {
                EXPECT_TRUE(Near(camera, Above(feet, 1.65f) + player.Owner().Forward() * 0.15f)) << "not at his eyes";
            }
            if (yaw == standsBack) {
                EXPECT_TRUE(drawn() && player.CameraDistance() > 3) << "it does not stand back";
            }
        }
    }
}

TEST_F(Player, HornsPutOnInFirstPersonStayOutOfHisSight) {
    player.firstPerson = true;
    app.Step();
    Horns::SetEnabled(true);
    // The body is already hidden when the horns are added, so they must take on the same mode at
    // once; no step runs before the check.
    Horns::Apply(player.Anim.Get());
    const Drawable& horn = *player.Anim->model->FindDescendant("rog")->Get<Drawable>();
    EXPECT_EQ(horn.shadows, Shadows::Only);
    player.firstPerson = false;
    app.Step();
    EXPECT_EQ(horn.shadows, Shadows::On);
}

TEST(Melee, ReachesOnlyWhatIsCloseInFrontAndOnTheSameLevel) {
    EXPECT_TRUE(IsWithinSwing({}, Axis::Forward, {0.5f, 1, 1.5f}));
    // The victim above is hit at 1.58 m on the flat, slightly to one side. At 2 m ahead or 1 m
    // straight sideways he is missed. The last is 1 m ahead but 3000 m up, which a flat distance
    // alone would accept.
    for (const Vec3& victim : {Vec3{0, 0, 2}, Vec3{1, 0, 0}, Vec3{0, 3000, 1}}) {
        EXPECT_FALSE(IsWithinSwing({}, Axis::Forward, victim));
    }
}

}  // namespace mt
