/*
 * Poses animal bodies directly and measures the result on the mesh vertices and named parts. Most
 * tests build a Specimen and call Animate with a hand-made AnimalState, so no mind, physics or
 * player takes part. The imported ones feed edited glTF models through TestData, which has to be
 * filled before the animal is spawned or imported.
 */
#include "game/characters/animals/animal_body.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/animals/fur.h"
#include "support/test_app.h"
#include "support/test_model.h"

namespace mt {
namespace {

using enum AnimalKind;

/// Of the vertices themselves; a turned part's box reaches further.
Bounds Outline(Node& node) {
    Bounds bounds;
    for (const MeshDrawable* part : node.GetAllInChildren<MeshDrawable>()) {
        for (const Vec3& vertex : part->mesh->positions) bounds.Include(part->Owner().ToWorld(vertex));
    }
    return bounds;
}

struct Specimen {
    explicit Specimen(AnimalKind kind) : body(AnimalBody::Build(node, kind, false)) {}

    // Steps the body by 0.02 s until the pose has had time to settle, about 150 steps by default.
    // The infinite distance means no player is near enough to look at.
    void Show(const AnimalState& state, float seconds = 3, float playerDistance = Infinity) const {
        for (float time = 0; time < seconds; time += 0.02f) body->Animate(state, 0.02f, playerDistance);
    }
    Node& Part(std::string_view name) const { return *node.FindDescendant(name); }

    // Declared before body because members are initialised in this order and Build needs the node.
    Node& node = Node::Create("animal");
    std::unique_ptr<AnimalBody> body;
};

}  // namespace

TEST(Fur, EqualRecipesShareAMaterialAndBrightOnesDoNotWrapToBlack) {
    const TestApp app;
    const MaterialPtr white = Fur::Get({Colors::White});
    // A difference of 0.0005 in one channel and another alpha still count as the same recipe.
    EXPECT_EQ(white, Fur::Get({{1, 0.9995f, 1, 0.5f}}));
    EXPECT_NE(white, Fur::Get({Colors::White, Fur::Spots}));
    // A channel pushed past 255 would wrap round to nearly 0, so the darkest red value in the
    // texture reveals it.
    EXPECT_GT(std::ranges::min(white->baseMap->Pixels().pixels, {}, &Pixel::r).r, 225);
}

TEST(AnimalBody, EverySpeciesStandsOnItsFeetAtItsOwnHeight) {
    const TestApp app;
    const struct {
        AnimalKind kind;
        float hipHeight;
    } cases[] = {{Macka, 0.2076f}, {Pas, 0.4122f}, {Golub, 0.0624f}, {Jelen, 0.8997f}, {Zec, 0.096f}};
    for (const auto& [kind, hipHeight] : cases) {
        SCOPED_TRACE(SpeciesOf(kind).name);
        const Specimen animal(kind);
        animal.Show({});
        EXPECT_NEAR(animal.Part("noga_prednja").Position().y, hipHeight, 1e-4f);
        for (Node* leg : animal.node.Children()) {
            if (!leg->Name().starts_with("noga")) continue;
            // The lowest vertex of a leg must touch the ground, yet sink less than 2.5 cm into it.
            EXPECT_LE(Outline(*leg).min.y, 0);
            EXPECT_GT(Outline(*leg).min.y, -0.025f);
        }
        const Bounds torso = Outline(animal.Part("trup"));
        EXPECT_NEAR(torso.min.x, -torso.max.x, 1e-3f);
    }
}

TEST(AnimalBody, OneCycleOfTheGaitTakesOneStrideAtAnySpeed) {
    const TestApp app;
    for (const float speed : {0.5f, 1.0f}) {
        const Specimen cat(Macka);
        const auto walk = [&](float metres) {
            // The time is distance over speed, so both speeds cover the same ground: 0.1 m takes
            // 0.2 s at 0.5 m/s and 0.1 s at 1 m/s.
            cat.body->Animate({.speed = speed}, metres / speed, Infinity);
            return DeltaAngle(0, EulerAngles(cat.Part("noga_prednja").LocalRotation()).x);
        };
        // The leg swings 22 degrees either side of 6. It is at one extreme after 0.1 m, at the
        // other after 0.3 m and back at the first after 0.5 m, so a cat's stride is 0.4 m.
        EXPECT_NEAR(walk(0.1f), 6 + 22, 0.1f);
        EXPECT_NEAR(walk(0.2f), 6 - 22, 0.1f);
        EXPECT_NEAR(walk(0.2f), 6 + 22, 0.1f);
    }
}

TEST(AnimalBody, PawsAreHigherSwingingForwardThanPushingBack) {
    const TestApp app;
    const Specimen cat(Macka);
    const auto pawHeights = [&] {
        // At 1 m/s this is 0.2 m, half a cat's stride, so two calls in a row catch opposite halves
        // of the gait.
        cat.body->Animate({.speed = 1}, 0.2f, Infinity);
        return Vec2{Outline(cat.Part("noga_prednja")).min.y, Outline(cat.Part("noga_zadnja")).min.y};
    };
    const Vec2 frontSwinging = pawHeights();
    const Vec2 hindSwinging = pawHeights();
    EXPECT_GT(frontSwinging.x, hindSwinging.x);
    EXPECT_GT(hindSwinging.y, frontSwinging.y);
}

TEST(AnimalBody, PetsLieDownADeerGrazesAndAPigeonSpreadsItsWings) {
    const TestApp app;
    const Specimen cat(Macka), dog(Pas), deer(Jelen), pigeon(Golub);
    cat.Show({.resting = true});
    EXPECT_GT(Outline(cat.Part("rep4")).max.y, 0.01f);

    dog.Show({.resting = true});
    EXPECT_TRUE(dog.body->IsLying());
    EXPECT_NEAR(Outline(dog.Part("trup")).min.y, 0, 0.02f);

    deer.Show({.grazeT = 1});
    // The neck's own up axis lies along z, which means the neck is stretched out level in front.
    EXPECT_GT(deer.Part("vrat").Up().z, 0.99f);

    pigeon.Show({.flying = true});
    EXPECT_FALSE(pigeon.Part("noga_prednja").IsActive());
    EXPECT_GT(Outline(pigeon.node).max.x, 0.2f);
    EXPECT_NEAR(Outline(pigeon.node).min.x, -Outline(pigeon.node).max.x, 0.01f);
    // The same specimen is used again, to show that standing undoes the flying pose: legs return,
    // and the reach to the side drops from over 0.2 m to under 0.07 m.
    pigeon.Show({});
    EXPECT_TRUE(pigeon.Part("noga_prednja").IsActive());
    EXPECT_LT(Outline(pigeon.node).max.x, 0.07f);
}

TEST(AnimalBody, TheHeadFollowsANearPlayerOnlyAsFarAsANeckTurns) {
    const TestApp app;
    // High up, behind and to the right. Facing it would take a turn of 135 degrees, so the head
    // has to stop at its limits, 65 degrees sideways and 35 up.
    Node::Create("camera", {1, 20, -1}).Add<Camera>();
    const Specimen dog(Pas);
    dog.Show({}, 5, 3);
    EXPECT_LT(Angle(dog.Part("glava").Rotation(), Euler(-35, 65, 0)), 0.5f);
}

TEST(ImportedAnimal, IsFittedToItsSpeciesWhicheverWayItFacesUnlessItShowsNothing) {
    const TestApp app;
    TestData data;
    data.Add("Zivotinje/Jelen.glb", TestModel{.edit = [](nlohmann::json& gltf) {
                                        // Moves the mesh away from the model's origin, so that the
                                        // feet reach the ground only if the fitting goes by the
                                        // real outline.
                                        gltf["nodes"][2]["translation"] = {0, -3, 0};
                                    }}.Encode());
    data.Add("Zivotinje/Golub.glb", TestModel{.edit = [](nlohmann::json& gltf) {
                                        // The node keeps nothing but a name. With nothing to show,
                                        // the import is refused and the pigeon gets the built
                                        // body, recognised below by its wing part.
                                        gltf["nodes"][2] = {{"name", "Skin"}};
                                    }}.Encode());
    Node& herd = Node::Create("herd");
    for (const float size : {1.0f, 0.6f}) {
        const Animal& deer = *Animal::Spawn(herd, Jelen, {4, 7, 4}, "", size, nullptr, true);
        ASSERT_TRUE(deer.HasImportedModel());
        deer.Owner().SetYaw(0);
        // For the smaller deer this is 1.75 * 0.6 = 1.05 m.
        EXPECT_NEAR(Outline(deer.Owner()).Size().x, 1.75f * size, 0.01f);
        EXPECT_NEAR(Outline(deer.Owner()).min.y, 7, 0.01f);
    }
    const Animal& pigeon = *Animal::Spawn(herd, Golub, {});
    EXPECT_FALSE(pigeon.HasImportedModel());
    EXPECT_NE(pigeon.Owner().FindDescendant("krilo_l"), nullptr);
}

TEST(ImportedAnimal, PlaysTheBestClipItHasWithoutRestartingIt) {
    TestApp app;
    TestData data;
    data.Add("Zivotinje/Jelen.glb", TestModel{.clips = {{"Deer_Idle"}, {"Deer_Walk"}, {"EATING"}}}.Encode());
    Node& node = Node::Create("deer");
    const auto body = AnimalBody::Import(node, Jelen);
    const ClipPlayer& player = *node.GetInChildren<ClipPlayer>();
    const struct {
        AnimalState state;
        std::string_view clip;
        float pace;
    } cases[] = {
        {{.resting = true}, "Deer_Idle", 1}, {{.speed = 0.2f}, "Deer_Walk", 0.6f}, {{.speed = 7}, "Deer_Walk", 2.2f},
        {{.grazeT = 1}, "EATING", 1},        {{.flying = true}, "EATING", 1},
    };
    for (const auto& [state, clip, pace] : cases) {
        body->Animate(state, TestApp::FrameSeconds, Infinity);
        EXPECT_EQ(player.Current()->name, clip);
        EXPECT_EQ(player.speed, pace);
    }
    // The same state is asked for in each frame; a clip restarted each time would stay near its
    // first pose and not turn the bone by 45 degrees.
    for (int frame = 0; frame < 25; ++frame) {
        body->Animate({}, TestApp::FrameSeconds, Infinity);
        app.Step();
    }
    EXPECT_NEAR(Angle(node.FindDescendant("Tip")->LocalRotation(), Quat{}), 45, 3);
}

}  // namespace mt
