/*
 * Walks a minimal NpcBase across box scenery and checks where it ends up. With a baked mesh it
 * finds its way round obstacles; without one it moves only if freeMove is set. The scenery has to
 * exist before the mesh is baked.
 */
#include "game/characters/body/npc_base.h"

#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "support/near.h"
#include "support/test_app.h"

namespace mt {
namespace {

class Walker : public NpcBase {
public:
    Vec3 goal;
    bool arrived = false;

private:
    void Start() override { Setup("Niko", "Šetač", Colors::White); }
    void Update() override {
        // Asked again in each frame, so a test may change the goal or freeMove in mid-walk.
        arrived = MoveTo(goal, 2);
        Animate();
    }
};

class Npcs : public testing::Test {
protected:
    // Centred half a metre down and 1 m thick, so the top of the floor is at y = 0.
    Npcs() { AddBox({0, -0.5f, 0}, {40, 1, 40}); }

    static void AddBox(Vec3 center, Vec3 size) { Node::Create("box", center).Add<BoxCollider>(size); }

    static Walker& Spawn(Vec3 goal, bool freeMove) {
        Walker& walker = Node::Create("walker").Add<Walker>();
        walker.goal = goal;
        walker.freeMove = freeMove;
        return walker;
    }

    TestApp app;
};

TEST_F(Npcs, WalkRoundAWallOnTheMeshUnderALabelThatFacesTheCamera) {
    AddBox({0, 1, 4}, {6, 2, 0.5f});
    Node::Create("mesh").Add<NavMesh>().Bake(Bounds::Around({}, {40, 10, 40}));
    const Vec3 eye{-9, 4, 3};
    Node::Create("camera", eye).Add<Camera>();
    Walker& walker = Spawn({0, 0, 8}, false);
    app.RunFor(1);
    // There is no model for Niko, so the walker falls back on Orvan.
    EXPECT_EQ(walker.anim->model->Name(), "Model_Orvan");
    EXPECT_NEAR(walker.anim->proc->speed, 2, 0.1f);

    ASSERT_TRUE(app.RunUntil([&] { return walker.arrived; }));
    EXPECT_LT(FlatDistance(walker.Position(), walker.goal), 0.65f);
    const Node& label = *walker.Owner().FindChild("ime");
    EXPECT_TRUE(Near(label.Forward(), Normalized(label.Position() - eye)));
}

TEST_F(Npcs, WithoutAMeshOnlyTheFreeOnesWalk) {
    AddBox({0, 0.2f, 6}, {4, 0.4f, 4});
    AddBox({0, 2.3f, 6}, {4, 0.1f, 4});  // A roof, which is not ground.
    Walker& walker = Spawn({0, 0, 6}, false);
    app.RunFor(0.5f);
    // A walker that cannot move reports arrival at once, so nothing waits for it forever.
    EXPECT_TRUE(walker.arrived);
    EXPECT_TRUE(Near(walker.Position(), {}));

    walker.freeMove = true;
    app.Step();
    EXPECT_EQ(walker.anim->proc->speed, 2);
    app.RunFor(4);
    EXPECT_TRUE(walker.arrived);
    // The box top is at 0.4, and the walker climbs onto it rather than the roof. It stops 0.68 m
    // short of the goal at z = 6.
    EXPECT_TRUE(Near(walker.Position(), {0, 0.4f, 5.32f}, 0.05f));
    EXPECT_EQ(walker.anim->proc->speed, 0);
}

TEST_F(Npcs, AFreeWalkerTurnsRightAtAWallAheadAndSlidesAlongASlantedOne) {
    AddBox({0, 1, 1.25f}, {30, 2, 0.5f});
    Walker& walker = Spawn({0, 0, 10}, true);
    app.Step();
    // The walker started at the origin, so its position after one step gives the direction it
    // took.
    EXPECT_NEAR(YawOf(walker.Position()), 70, 0.1f);

    walker.goal = {-6, 0, 10};
    app.RunFor(1);
    // The goal now lies to the left, so the blocked walker slides that way, staying in front of
    // the wall's near face at z = 1.
    EXPECT_LT(walker.Position().x, -1.5f);
    EXPECT_LT(walker.Position().z, 0.65f);
}

}  // namespace
}  // namespace mt
