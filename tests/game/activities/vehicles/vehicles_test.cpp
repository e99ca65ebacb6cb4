/*
 * Checks that a vehicle's looks come from its seed and nothing else. A second SeededRandom with
 * the same seed replays the draws the build is expected to make, so the tests fix their number and
 * order as well as their outcome. Without a seed, the pose supplies one.
 */
#include "game/activities/vehicles/vehicles.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/geometry/builder.h"
#include "game/world/generation/seeded_random.h"
#include "support/near.h"
#include "support/test_app.h"

namespace mt {
namespace {

class VehiclesTest : public testing::Test {
protected:
    static const std::vector<MaterialPtr>& Materials(const Node& vehicle) {
        return vehicle.FindChild("karoserija")->Get<MeshRenderer>()->materials;
    }

    TestApp app;
    Node& root = Node::Create("root");
    Builder builder{root};
};

TEST_F(VehiclesTest, TypeFlatTyresAndTiltFollowTheSeedInAFixedOrder) {
    // Repeats are weights: of ten equal draws four give 4.5 m, three 3.9, two 4.6 and one 5.
    constexpr float Lengths[] = {4.5f, 4.5f, 4.5f, 4.5f, 3.9f, 3.9f, 3.9f, 4.6f, 4.6f, 5};
    for (int seed = 1; seed <= 20; ++seed) {
        const Node& wreck = Vehicles::Build(builder, {}, 0, "rdja", VehicleType::Any, seed);
        SeededRandom draws(seed);
        EXPECT_EQ(wreck.Get<BoxCollider>()->Size().z, Lengths[draws.NextBelow(10)]);
        // Skipping this draw would shift all later ones, and tyres and tilt would be compared with
        // the wrong numbers.
        draws.NextInt();  // the paint under the rust
        for (const Node* pivot : wreck.Children()) {
            if (pivot->Name() == "tockak") {
                // One draw per wheel, in child order; a wheel sitting below 0.305 is a flat one.
                EXPECT_EQ(pivot->LocalPosition().y < 0.305f, draws.NextUnit() < 0.35);
            }
        }
        EXPECT_NEAR(DeltaAngle(0, EulerAngles(wreck.Rotation()).z), draws.NextRange(-3, 4), 0.01f);
        for (const MaterialPtr& material : Materials(wreck)) EXPECT_EQ(material->emission, Colors::Black);
    }
}

TEST_F(VehiclesTest, WithoutASeedThePoseDecidesTheLooks) {
    std::set<MaterialPtr> paints;
    for (float x = 1; x < 9; ++x) {
        const MaterialPtr paint = Materials(builder.Car({x, 0, 2}, 10)).front();
        // At x = 1 this is 73 + 382 + 70 = 525.
        const int seed = RoundToInt(x * 73 + 2 * 191 + 10 * 7);
        EXPECT_EQ(Materials(Vehicles::Build(builder, {}, 0, "auto", VehicleType::Any, seed)).front(), paint);
        paints.insert(paint);
    }
    EXPECT_GT(paints.size(), 1u);
    EXPECT_EQ(root.ChildCount(), 1) << "one container holds them all";
}

TEST_F(VehiclesTest, PoliceLetteringReadsFromOutside) {
    const std::vector<TextMesh*> labels = builder.Car({}, 0, "auto", VehicleType::Police).GetAllInChildren<TextMesh>();
    ASSERT_EQ(labels.size(), 2u);
    for (const TextMesh* label : labels) {
        // Text is read looking along its forward axis, so a label on the right side must point
        // left, towards the middle of the car.
        EXPECT_TRUE(Near(label->Owner().Forward(), -Normalized(Flat(label->Position()))));
    }
}

}  // namespace
}  // namespace mt
