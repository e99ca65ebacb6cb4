/*
 * Moves a camera towards a label and checks that the label shrinks at close range.
 */
#include "game/characters/body/billboard.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace mt {

TEST(Billboard, ALabelNeverLooksLargerThanAtAFewMetres) {
    TestApp app;
    Node& eye = Node::Create("eye");
    eye.Add<Camera>();
    const TextMesh& label = Billboard::AddLabel(Node::Create("npc"), "ime", {}, {.text = "Mirza"});
    float largestNear = 0;
    for (const float distance : {0.5f, 1.0f, 2.5f, 5.0f, 8.0f, 20.0f}) {
        eye.SetPosition(Axis::Back * distance);
        app.Step();
        const float scale = label.Owner().Scale().x;
        if (distance >= 5) {
            EXPECT_FLOAT_EQ(scale, 1) << distance;
        }
        // Scale over distance is the size on screen. Full scale at 5 m gives 1 / 5 = 0.2, so at
        // 0.5 m the scale may be 0.1 at most.
        largestNear = std::max(largestNear, scale / distance);
    }
    EXPECT_NEAR(largestNear, 1.0f / 5, 1e-4f);
}

}  // namespace mt
