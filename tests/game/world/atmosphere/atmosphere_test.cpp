/*
 * Checks the weather's timing on its own and its visible effects in a running scene. The first
 * test advances a Weather by hand and compares it with a copy taken before the step. The rain test
 * drives one Atmosphere through several phases using shared static switches, so each phase starts
 * from the state that the last one left. The grass test builds patches under a plain node and
 * inspects their meshes.
 */
#include "game/world/atmosphere/atmosphere.h"

#include <gtest/gtest.h>

#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"
#include "support/near.h"
#include "support/test_app.h"

namespace mt {
namespace {

TEST(Weather, SpellsAlternateAndLightningStrikesOnlyInRain) {
    constexpr float Step = 0.1f;
    Weather weather;
    weather.SetRain(false, true);
    int changes = 0, strikes = 0;
    for (float time = 0; time < 1000; time += Step) {
        const Weather before = weather;
        if (weather.Advance(Step)) {
            ++strikes;
            EXPECT_TRUE(weather.IsRaining());
            EXPECT_GT(weather.Flash(), 0);
        }
        changes += weather.IsRaining() != before.IsRaining();
        // Limits the change to about 0.017 a step, so going from dry to full rain takes at least
        // 5.9 seconds and cannot jump when a spell changes.
        ASSERT_NEAR(weather.RainStrength(), before.RainStrength(), Step / 5.9f);
    }
    // Over 1000 seconds, 4 to 11 changes mean spells of roughly 90 to 250 seconds on average.
    EXPECT_GE(changes, 4);
    EXPECT_LE(changes, 11);
    EXPECT_GE(strikes, 8);
}

TEST(Atmosphere, RainFollowsThePlayerThickensTheFogAndStaysOutdoors) {
    TestApp app;
    Atmosphere& atmosphere = Atmosphere::Create(Node::Create("level"), false);
    ParticleSystem& rain = *atmosphere.Owner().GetInChildren<ParticleSystem>();
    const Fog& fog = Environment::Current().fog;
    atmosphere.follow = Node::Create("player", {100, 5, -30});
    atmosphere.SetRain(true, true);
    Atmosphere::FogScale = 0.5f;
    app.RunFor(1);
    // The rain hangs 14 above the followed node: 5 + 14 = 19.
    EXPECT_TRUE(Near(rain.Position(), {100, 19, -30}));
    EXPECT_GT(rain.ParticleCount(), 1000);
    // The 0.5 is the FogScale set above, and the product is 0.0187.
    EXPECT_FLOAT_EQ(fog.density, 0.022f * 0.5f * 1.7f);
    EXPECT_FLOAT_EQ(atmosphere.moon->intensity, 0.4f);

    Atmosphere::Indoors = true;
    Settings::Fog = false;
    app.RunFor(1);
    EXPECT_EQ(rain.ParticleCount(), 0);
    EXPECT_EQ(fog.density, 0);

    // SetRain is not called again: being indoors suspends the rain without ending it, and it must
    // be back within 0.2 seconds.
    Atmosphere::Indoors = false;
    app.RunFor(0.2f);
    EXPECT_GT(rain.ParticleCount(), 0);

    atmosphere.SetRain(false, false);
    app.RunFor(1);
    EXPECT_EQ(rain.ParticleCount(), 0);
}

TEST(Atmosphere, GrassAvoidsBareGroundAndGivesUpWhereThereIsNoRoom) {
    TestApp app;
    Node& field = Node::Create("field");
    // The first rectangle covers the field with a margin of 1 on each side, so no blade fits and
    // the call must return without adding a patch.
    const Rect everywhere[] = {{-1, -1, 12, 12}}, westHalf[] = {{0, 0, 5, 10}};
    Atmosphere::Grass(field, {0, 0, 10, 10}, 100, everywhere);
    EXPECT_EQ(field.ChildCount(), 0);

    Atmosphere::Grass(field, {0, 0, 10, 10}, 25000, westHalf);
    int blades = 0;
    for (const MeshRenderer* patch : field.GetAllInChildren<MeshRenderer>()) {
        blades += patch->mesh->TriangleCount();
        // The bare half ends at x 5. The slack of 0.2 lets a blade rooted at its edge reach a
        // little over it.
        EXPECT_GT(patch->mesh->bounds.min.x, 4.8f);
    }
    // A blade counts as one triangle. The full number must stand although half the field is bare,
    // so blades kept off that half are not lost from the total.
    EXPECT_EQ(blades, 25000);
}

}  // namespace
}  // namespace mt
