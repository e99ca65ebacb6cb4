/*
 * Runs particle systems inside a test app and checks how many particles live and where their
 * sprites lie. Positions are read back from the quads built for drawing, since that is what a
 * viewer would see.
 */
#include "engine/graphics/particle_system.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace mt {
namespace {

/// Around all the sprites, seen from far behind.
Bounds SpriteBounds(ParticleSystem& system) {
    const Viewpoint from{.position = {0, 0, -100}, .rotation = {}};
    std::vector<EffectQuad> quads;
    system.BuildQuads(from, quads);
    Bounds bounds;
    // Corners 0 and 2 lie opposite each other, so their mean is the sprite's middle. Quads are
    // relative to the viewpoint, whose position is added back.
    for (const EffectQuad& quad : quads) bounds.Include(from.position + (quad[0].position + quad[2].position) / 2.0f);
    return bounds;
}

TEST(ParticleSystem, KeepsItsRateWatchedOrNotAndLetsParticlesFinishWhenStopped) {
    TestApp app;
    const Random::State random = Random::Save();
    const ParticleSettings settings{.lifetime = 2, .rate = 50};
    auto& watched = Node::Create("watched").Add<ParticleSystem>(settings);
    auto& unwatched = Node::Create("unwatched").Add<ParticleSystem>(settings);
    for (int frame = 0; frame < 300; ++frame) {
        app.Step();
        // Asking for the count in each frame must not change how the system runs; the other one is
        // left unasked until the end.
        watched.ParticleCount();
    }
    watched.Stop();
    unwatched.SetEmitting(false);
    // A rate of 50 with a lifetime of 2 keeps 100 alive. Once emission stops, a second takes away
    // 50 and the next second the rest.
    for (const int left : {100, 50, 0}) {
        EXPECT_NEAR(watched.ParticleCount(), left, 1);
        EXPECT_NEAR(unwatched.ParticleCount(), left, 1);
        app.RunFor(1);
    }
    // The particles must leave the shared random state untouched, or effects would change the
    // draws made elsewhere.
    EXPECT_EQ(Random::Save(), random);
}

TEST(ParticleSystem, ABurstComesOnceAndNoLargerThanTheLimit) {
    TestApp app;
    auto& system = Node::Create("blast").Add<ParticleSystem>(ParticleSettings{.maxParticles = 90, .burst = 200});
    app.RunFor(0.5f);
    EXPECT_EQ(system.ParticleCount(), 90);
    app.RunFor(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST(ParticleSystem, ParticlesFlyFromATurnedEmitterAndStayBehindAMovingOne) {
    TestApp app;
    Node& cloud = Node::Create("cloud", {0, 14, 0});
    // The flat box is pitched by 90 degrees, so forward points down and particles start anywhere
    // within 5 of the middle in x and z.
    auto& rain = cloud.Add<ParticleSystem>(
        ParticleSettings{.speed = 20,
                         .rate = 500,
                         .emitter = {.shape = Emitter::Shape::Box, .size = {10, 10, 0}, .rotation = Euler(90, 0, 0)}});
    app.RunFor(3);
    const Bounds fallen = SpriteBounds(rain);
    // Falling 20 from a height of 14 ends at -6.
    EXPECT_LT(Distance(fallen.min, {-5, -6, -5}), 0.5f);
    EXPECT_LT(Distance(fallen.max, {5, 14, 5}), 0.5f);

    cloud.Translate({100, 0, 0});
    app.Step();
    const Bounds trailing = SpriteBounds(rain);
    // Old particles stay near x = -5 although the emitter is now at 100, and the world bounds must
    // take in both groups.
    EXPECT_LT(trailing.min.x, -4);
    EXPECT_TRUE(rain.WorldBounds().Contains(trailing.min) && rain.WorldBounds().Contains(trailing.max));
}

}  // namespace
}  // namespace mt
