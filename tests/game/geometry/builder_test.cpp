/*
 * Builds walls, rocks and buildings under one root node and probes the result with rays, child
 * lookups and mesh corners. Builder keeps a static registry of building footprints that rocks
 * consult, so what one call built affects later calls until ResetRegistry.
 */
#include "game/geometry/builder.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace mt {
namespace {

// Members are constructed in this order: the app has to exist before a node is created, and the
// builder needs the root.
class BuilderTest : public testing::Test {
protected:
    TestApp app;
    Node& root = Node::Create("root");
    Builder builder{root};
};

TEST_F(BuilderTest, AWallIsSolidEverywhereButInItsOpeningsWhateverTheirOrder) {
    // The wall runs along z from 20 to 30 at x = 10. An opening is centre, width, bottom and top,
    // so {3, 1, 0, 2.2} is free from 2.5 to 3.5 along and up to 2.2. The openings are given out of
    // order on purpose.
    builder.Wall({10, 0, 20}, 10, 3, false, "cigla", {{7, 2, 1, 2}, {3, 1, 0, 2.2f}});
    const struct {
        float along, height;
        bool solid;
    } cases[] = {{0.1f, 1, true}, {2.4f, 1, true}, {3, 0.1f, false},  {3, 2.1f, false},
                 {3, 2.3f, true}, {5, 1.5f, true}, {7, 0.9f, true},   {7, 1.5f, false},
                 {7, 2.1f, true}, {9.9f, 1, true}, {10.1f, 1, false}, {5, 3.1f, false}};
    for (const auto& [along, height, solid] : cases) {
        EXPECT_EQ(Physics::RayCast({9, height, 20 + along}, Axis::Right, 2).has_value(), solid)
            << along << " " << height;
    }
}

TEST_F(BuilderTest, RocksKeepClearOfBuildingsWhicheverComesFirst) {
    builder.Rock({12.9f, 0, 4}, 1);
    // The building covers x from 0 to 10. The rock at 12.9 is too near and goes when the building
    // arrives, while the one at 13.1 below may stay.
    builder.Building({0, 0, 10, 8, 3, "beton"});
    EXPECT_FALSE(root.FindChild("kamen"));

    const Random::State before = Random::Save();
    builder.Rock({12.9f, 0, 4}, 1);
    EXPECT_FALSE(root.FindChild("kamen"));
    // A refused rock must leave the random sequence as it was, or whatever is built next would
    // come out differently.
    EXPECT_EQ(Random::Save(), before);

    builder.Rock({13.1f, 0, 4}, 1);
    EXPECT_TRUE(Physics::RayCast({13.1f, 5, 4}, Axis::Down, 5));

    Builder::ResetRegistry();
    builder.Rock({5, 0, 4}, 1);
    EXPECT_EQ(root.Children().back()->LocalPosition().x, 5);
}

TEST_F(BuilderTest, FacadesLeaveDoorwaysClearAndShopNamesReadFromTheStreet) {
    // Facades differ by chance, so look at several.
    const Openings door{{10, 3, 0, 2.6f}};
    for (int i = 0; i < 8; ++i) builder.Building({0, 0, 20, 12, 12, "cigla", door});

    // The doorway spans 8.5 to 11.5 along the front; the box is 0.1 smaller, so trim that just
    // touches the frame does not count.
    const Bounds doorway{{8.6f, 0.1f, -2}, {11.4f, 2.5f, 0}};
    for (const MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) {
        if (!part->Owner().Name().starts_with("Fasada_")) continue;
        const std::vector<Vec3>& corners = part->mesh->positions;
        // A facade mesh joins many boxes of 24 vertices each. Its overall bounds would span the
        // doorway, so every box is measured alone; a part of another shape would break this
        // grouping.
        for (size_t first = 0; first < corners.size(); first += 24) {
            Bounds box;
            for (size_t i = first; i < first + 24; ++i) box.Include(corners[i]);
            ASSERT_FALSE(box.Overlaps(doorway)) << part->Owner().Name();
        }
    }
    const std::vector<TextMesh*> signs = root.GetAllInChildren<TextMesh>();
    ASSERT_FALSE(signs.empty());
    // Text reads from the side its forward axis points away from, so forward has to point towards
    // the building's centre, {10, 0, 6}.
    for (const TextMesh* sign : signs) EXPECT_GT(Dot(sign->Owner().Forward(), Vec3{10, 0, 6} - sign->Position()), 0);
}

}  // namespace
}  // namespace mt
