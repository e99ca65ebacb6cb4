/*
 * Loads character bodies and checks their poses by measuring bones after a number of frames. Load
 * ends in one of three ways, each covered here: a model with known bones is posed by proc, one
 * without them plays its own clips, and a missing one becomes a capsule. Tests set the wanted
 * state with Set or a gesture and then step the app, since a pose changes in a step and not in the
 * call itself.
 */
#include "game/characters/body/character_anim.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/node.h"
#include "game/characters/body/horns.h"
#include "game/characters/body/tint.h"
#include "support/near.h"
#include "support/test_app.h"
#include "support/test_model.h"

namespace mt {
namespace {

using enum HumanBone;

class Bodies : public testing::Test {
protected:
    /// Away from the origin and turned, so that a pose in the wrong space shows.
    static CharacterAnim& Spawn(std::string_view name = "Orvan") {
        CharacterAnim& anim = Node::Create("body", {30, 2, -10}, YawRotation(70)).Add<CharacterAnim>();
        anim.Load(name);
        return anim;
    }

    // Measured in the body's own space, so the expected numbers hold wherever the body stands and
    // however it is turned.
    static Vec3 At(CharacterAnim& anim, HumanBone bone) {
        return anim.Owner().ToLocal(FindBone(*anim.model, bone)->Position());
    }

    /// Degrees forward from hanging straight down.
    static float Swing(CharacterAnim& anim, HumanBone bone, HumanBone next) {
        const Vec3 along = At(anim, next) - At(anim, bone);
        // A limb pointing straight down gives atan2(0, 1) = 0 and one held level in front gives
        // atan2(1, 0) = 90; behind the body the angle is negative.
        return Degrees(std::atan2(along.z, -along.y));
    }

    TestApp app;
};

TEST_F(Bodies, AllSevenPeopleFitWhatTheGameExpects) {
    for (const char* name : {"Orvan", "Mirza", "Lejla", "Strazar", "Lovac", "Teski", "Komandant"}) {
        SCOPED_TRACE(name);
        CharacterAnim& anim = Spawn(name);
        ASSERT_TRUE(anim.proc);
        // The animator keeps its controller but is switched off, so that it does not write to the
        // same bones as proc.
        EXPECT_FALSE(anim.animator->IsEnabled());
        EXPECT_TRUE(anim.animator->HasController());
        EXPECT_TRUE(Near(anim.model->Forward(), anim.Owner().Forward()));
        EXPECT_TRUE(Near(At(anim, Head), {0, 1.6f, 0}));
        EXPECT_LT(At(anim, LeftHand).x, 0);
        // All bodies share one leg length, so the same stride and crouch suit each of them.
        EXPECT_NEAR(Distance(At(anim, LeftUpperLeg), At(anim, LeftFoot)), 0.85f, 1e-3f);

        const auto skins = anim.model->GetAllInChildren<SkinnedRenderer>();
        ASSERT_EQ(skins.size(), 1u);
        EXPECT_NEAR(skins[0]->mesh->bounds.min.y, 0, 0.002f);
        EXPECT_NEAR(skins[0]->mesh->bounds.max.y, 1.81f, 0.03f);
        EXPECT_LT(skins[0]->mesh->TriangleCount(), 3600);
        ASSERT_TRUE(skins[0]->distantMesh);
        EXPECT_LT(skins[0]->distantMesh->TriangleCount(), 700);
    }
}

TEST_F(Bodies, AMissingModelIsACapsuleThatStillAttacks) {
    CharacterAnim& anim = Node::Create("body").Add<CharacterAnim>();
    // Loading reports failure and still leaves a usable model behind, so callers may go on without
    // checking.
    EXPECT_FALSE(anim.Load("Niko"));
    EXPECT_EQ(anim.model->Name(), "Model_Niko");
    EXPECT_FALSE(anim.proc || anim.animator);

    anim.DoAttack();
    int frames = 0;
    // The limit of 100 turns an attack that does not end into a failed test instead of an endless
    // loop.
    for (; anim.Attacking() && frames < 100; ++frames) {
        app.Step();
        anim.Set(0, true, 0, false);
    }
    EXPECT_NEAR(frames, 25, 1);
}

TEST_F(Bodies, AModelWithoutTheBonesPlaysItsOwnClips) {
    TestData data;
    // The stand-alone data needs the real controller, which maps the states to the clip names
    // below.
    data.Borrow("Animacije/LikKontroler.json");
    data.Add("Likovi/Lutka.glb", TestModel{.clips = {{"Idle"}, {"Run"}, {"Jump"}, {"Use"}, {"Death"}}}.Encode());
    CharacterAnim& anim = Spawn("Lutka");
    ASSERT_FALSE(anim.proc);
    const auto clipFor = [&](float speed, bool grounded) {
        // Twenty frames give a change of state time to reach the clip player.
        for (int frame = 0; frame < 20; ++frame) {
            anim.Set(speed, grounded, grounded ? 0 : 5, false);
            app.Step();
        }
        return anim.model->Get<ClipPlayer>()->Current()->name;
    };
    EXPECT_EQ(clipFor(0, true), "Idle");
    EXPECT_EQ(clipFor(5, true), "Run");
    EXPECT_EQ(clipFor(5, false), "Jump");
    anim.PickUp();
    EXPECT_EQ(clipFor(0, true), "Use");
    anim.SetDead(true);
    EXPECT_EQ(clipFor(0, true), "Death");
}

TEST_F(Bodies, AWalkerPushesBackWithTheLowerFootAndSwingsTheOppositeArm) {
    CharacterAnim& anim = Spawn();
    anim.Set(2, true, 0, false);
    float groundTravel = 0;
    float widestSwing = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // The lower foot is taken to be the one on the ground. The choice is made before the step
        // and kept for it, so both readings belong to the same foot.
        const HumanBone planted = At(anim, LeftFoot).y < At(anim, RightFoot).y ? LeftFoot : RightFoot;
        const float before = At(anim, planted).z;
        app.Step();
        // The body stays where it is, so a foot that pushes it forward must travel backward here,
        // and the sum comes out negative.
        groundTravel += At(anim, planted).z - before;
        const float thigh = Swing(anim, LeftUpperLeg, LeftLowerLeg);
        // The right arm follows the left thigh at 0.8 of its angle, which at the widest swing is
        // 0.8 * 28 = 22.4 degrees.
        EXPECT_NEAR(Swing(anim, RightUpperArm, RightLowerArm), 0.8f * thigh, 0.1f);
        widestSwing = std::max(widestSwing, thigh);
    }
    EXPECT_NEAR(widestSwing, 28, 0.2f);
    EXPECT_LT(groundTravel, -0.5f);
}

TEST_F(Bodies, GesturesAndStatesShowAndThenPass) {
    CharacterAnim& anim = Spawn();
    const float standing = At(anim, Hips).y;

    anim.DoAttack();
    // Eleven frames in, the blow is at its height: arm almost level and chest turned 25 degrees.
    app.Step(11);
    EXPECT_NEAR(Swing(anim, RightUpperArm, RightLowerArm), 85, 1.5f);
    EXPECT_NEAR(DeltaAngle(anim.Owner().Yaw(), FindBone(*anim.model, Chest)->Yaw()), -25, 0.5f);

    anim.proc->film = 1;
    app.RunFor(0.5f);
    // The forearm carries the turn of the upper arm as well as its own, so its angle from the
    // vertical is a sum, 116 degrees.
    EXPECT_NEAR(Swing(anim, RightLowerArm, RightHand), 78 + 38, 0.1f);
    anim.proc->film = 0;

    // A landing is the change from falling to grounded, so the fall needs a step of its own before
    // the ground is reported.
    anim.Set(0, false, -3, false);
    app.Step();
    anim.Set(0, true, 0, false);
    app.Step(7);
    EXPECT_NEAR(At(anim, Hips).y, standing - 0.12f, 0.007f);

    anim.Set(0, true, 0, true);
    app.RunFor(0.3f);
    EXPECT_NEAR(At(anim, Hips).y, standing - 0.323f, 0.007f);
    // Negative means that the foot is behind the knee, as in a crouch.
    EXPECT_NEAR(Swing(anim, LeftLowerLeg, LeftFoot), -40, 0.1f);

    anim.Set(0, true, 0, false);
    anim.SetDead(true);
    app.RunFor(0.6f);
    EXPECT_LT(At(anim, Head).y, 0.35f);
    // Low and behind the feet: the body has fallen on its back.
    EXPECT_LT(At(anim, Head).z, -0.7f);
    anim.SetDead(false);
    app.Step();
    // One step is enough after a revival; the body does not rise gradually.
    EXPECT_NEAR(At(anim, Hips).y, standing, 0.007f);
}

TEST_F(Bodies, AnyRigIsPosedAlikeHoweverItsBonesAreTurned) {
    CharacterAnim& plain = Spawn();
    CharacterAnim& odd = Spawn();
    // Built facing backward, with every bone's own axes askew and a stray node above the spine.
    Node& spine = *FindBone(*odd.model, Spine);
    // Keeping the world pose leaves the body looking the same; the hierarchy alone changes.
    spine.SetParent(&spine.Parent()->AddChild("extra", {0, 0.1f, 0}, Euler(10, 20, 30)), Keep::WorldPose);
    FindBone(*odd.model, Hips)->Visit([](Node& node) {
        std::vector<std::pair<Vec3, Quat>> poses;
        // The children's world poses are saved, the bone is turned and the poses are put back.
        // That skews the bone's own axes without moving any joint.
        for (const Node* child : node.Children()) poses.emplace_back(child->Position(), child->Rotation());
        node.Rotate(Euler(40, 100, -70));
        for (int i = 0; i < node.ChildCount(); ++i) node.Child(i).SetPose(poses[i].first, poses[i].second);
    });
    odd.model->SetLocalRotation(YawRotation(180));
    // Attached again after the changes, because the one made by Load met the rig while it was
    // still plain.
    odd.proc = ProceduralHumanoid::Attach(*odd.model);

    for (CharacterAnim* anim : {&plain, &odd}) {
        // Running, crouching, dancing and using are combined, so that an error in any one layer
        // shows in the comparison.
        anim->Set(5, true, 0, true);
        anim->proc->dance = 0.5f;
        anim->Use();
    }
    app.Step(12);
    for (const HumanBone bone : {Head, LeftHand, RightHand, LeftFoot, RightFoot}) {
        EXPECT_TRUE(Near(At(odd, bone), At(plain, bone)));
    }
}

TEST_F(Bodies, ARigWithoutFeetStillMoves) {
    TestData data;
    // Gives a test model hips, an arm and a leg under two naming styles, but no feet.
    const auto humanize = [](nlohmann::json& json) {
        json["nodes"][0] = {{"name", "rig:Hips"}, {"children", {1, 3}}};
        json["nodes"][1]["name"] = "J_Bip_L_UpperArm";
        json["nodes"][3]["name"] = "J_Bip_L_UpperLeg";
    };
    data.Add("Likovi/Krnji.glb", TestModel{.edit = humanize}.Encode());
    CharacterAnim& anim = Spawn("Krnji");
    anim.SetDead(true);
    app.RunFor(1);
    // There is no foot to measure a leg by, so the fall is 0.75 of the usual 0.85 m, about 0.64.
    EXPECT_NEAR(At(anim, Hips).y, -0.75f * 0.85f, 0.007f);
}

TEST_F(Bodies, UnseenOnesAreSeldomPosedYetNeverFallBehind) {
    CharacterAnim& anim = Spawn();
    // The camera stands in front of the body but looks the same way, along z, so the body is
    // behind it.
    Node& camera = Node::Create("camera", anim.Position() + Vec3{0, 1, 10});
    camera.Add<Camera>();
    int ticks = 0;
    anim.afterTick = [&] { ++ticks; };
    app.Step();
    const Vec3 head = At(anim, Head);

    anim.DoAttack();
    app.Step(10);
    // Compared exactly: ten unseen frames must not have moved the head at all.
    EXPECT_EQ(At(anim, Head), head);
    camera.SetYaw(180);
    app.Step();
    // The first seen frame is the eleventh of the attack and shows the same 85 degrees as a body
    // watched throughout.
    EXPECT_NEAR(Swing(anim, RightUpperArm, RightLowerArm), 85, 1.5f);

    anim.frozen = true;
    app.Step(20);
    EXPECT_NEAR(Swing(anim, RightUpperArm, RightLowerArm), 85, 1.5f);
    // 1 + 10 + 1 = 12: unseen frames tick, but the 20 frozen ones do not.
    EXPECT_EQ(ticks, 12);
}

TEST_F(Bodies, TintingColoursOneBodyOnlyAndWhiteKeepsAColour) {
    const auto colorOf = [](CharacterAnim& anim, std::string_view name) {
        const auto& materials = anim.model->GetInChildren<SkinnedRenderer>()->materials;
        return (*std::ranges::find(materials, name, &Material::name))->baseColor;
    };
    CharacterAnim& tinted = Spawn("Mirza");
    // Made from the same model, to show that the tint does not leak through shared materials.
    CharacterAnim& other = Spawn("Mirza");
    const Color blue{0.1f, 0.2f, 0.9f};
    TintModel(tinted.model.Get(), blue, Colors::White);
    EXPECT_EQ(colorOf(tinted, "CLOTH"), blue);
    EXPECT_NE(colorOf(other, "CLOTH"), blue);
    // White is passed for the second colour and must leave the hair as it was.
    EXPECT_EQ(colorOf(tinted, "HAIR"), colorOf(other, "HAIR"));
    EXPECT_EQ(colorOf(tinted, "BODY"), colorOf(other, "BODY"));
}

TEST_F(Bodies, HornsAreBuiltOnceOnTheHeadAndBothFaceOutward) {
    CharacterAnim& anim = Spawn();
    // Horns are off at this point, so applying them must build nothing.
    Horns::Apply(&anim);
    EXPECT_FALSE(anim.model->FindDescendant("Rogovi"));

    Horns::SetEnabled(true);
    Horns::Apply(&anim);
    // A repeated call must find the horns already there; otherwise four would be counted below.
    Horns::Apply(&anim);
    const auto horns = FindBone(*anim.model, Head)->GetAllInChildren<MeshRenderer>();
    ASSERT_EQ(horns.size(), 2u);
    for (const MeshRenderer* horn : horns) {
        Mesh wound = *horn->mesh;
        // Normals worked out from the triangle winding must agree with the stored ones. Mirroring
        // a horn reverses its winding, so one of the two would fail if that were not made good.
        wound.RecalculateNormals();
        for (size_t i = 0; i < wound.normals.size(); ++i) ASSERT_GT(Dot(wound.normals[i], horn->mesh->normals[i]), 0);
        const float side = Sign(horn->Owner().LocalPosition().x);
        // The last vertex is the tip, mirrored in x for the two sides.
        EXPECT_TRUE(Near(wound.positions.back(), {0.09f * side, 0.2f, 0.05f}, 0.002f));
    }

    Horns::SetEnabled(false);
    Horns::Apply(&anim);
    // Switching off hides the horns instead of destroying them, so these pointers are still valid.
    EXPECT_FALSE(horns[0]->IsActive());
}

}  // namespace
}  // namespace mt
