#include "game/characters/powers/head_lamp.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/world/atmosphere/atmosphere.h"
#include "support/test_app.h"

namespace mt {
namespace {

constexpr Int2 ScreenSize{160, 160};
/// A light shirt, in the way that the people's models are made.
const Material Shirt{.baseColor = {0.82f, 0.78f, 0.68f}, .smoothness = 0.25f};
constexpr float Cloth = 0.5f;
constexpr int SamplesAcross = 8;

/// A square of cloth in the xy plane whose front faces -z.
Mesh SquareMesh() {
    return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
            .submeshes = {{0, 1, 2, 0, 2, 3}}};
}

/// The lamp and the eye at the origin, looking along +z, under the night's own light and grade.
class HeadLampBeam : public testing::Test {
protected:
    HeadLampBeam() {
        Camera::ScreenAspect = 1;
        Atmosphere::Create(stage, true);
        Atmosphere::ConfigureCamera(eye);
    }

    /// Of the cloth that faces the lamp; the fold beside it is turned 60 degrees away from it.
    std::vector<Pixel> LookAtCloth(float distance) {
        cloths.DestroyChildren();
        const auto add = [&](Vec3 position, float yaw) {
            cloths.AddChild("cloth", position, YawRotation(yaw), Vec3{Cloth}).Add<MeshRenderer>(square, Share(Shirt));
        };
        add({-Cloth / 2, 0, distance}, 0);
        add({Cloth / 2, 0, distance}, -60);
        picture = app.Capture();
        std::vector<Pixel> seen;
        for (int i = 0; i < SamplesAcross * SamplesAcross; ++i) {
            const Vec2 onCloth = (Vec2{i % SamplesAcross, i / SamplesAcross} + 0.5f) / float{SamplesAcross} - 0.5f;
            seen.push_back(At(Vec3{-Cloth / 2, 0, distance} + Vec3{onCloth * (Cloth * 0.8f), 0}));
        }
        return seen;
    }

    Pixel At(Vec3 point) const {
        const Int2 pixel = Vec2(eye.ToViewport(point)) * Vec2(ScreenSize);
        return picture.At(pixel.x, pixel.y);
    }

    TestApp app{Output::OffScreen, ScreenSize};
    Node& stage = Node::Create("stage");
    Camera& eye = stage.AddChild("eye").Add<Camera>(CameraSettings{.nearPlane = 0.05f, .background = Colors::Black});
    Light& lamp = stage.AddChild("lampa").Add<Light>(HeadLamp::Beam);
    Node& cloths = stage.AddChild("cloths");
    MeshPtr square = Share(SquareMesh());
    Bitmap picture;
};

}  // namespace

TEST_F(HeadLampBeam, ALightShirtKeepsItsColourAndFoldsAtEveryDistance) {
    for (const float distance : {0.6f, 1.5f, 3.5f, 8.0f}) {
        SCOPED_TRACE(testing::Message() << distance << " m");
        const std::vector<Pixel> facing = LookAtCloth(distance);
        const auto clipped = std::ranges::count_if(facing, [](Pixel p) { return std::min({p.r, p.g, p.b}) >= 254; });
        EXPECT_LT(clipped * 100, std::ssize(facing));
        const Pixel middle = facing[facing.size() / 2 + SamplesAcross / 2];
        EXPECT_GT(middle.r - middle.b, 30) << +middle.r << ", " << +middle.g << ", " << +middle.b;
        const Pixel fold = At({Cloth / 2, 0, distance});
        EXPECT_GT(middle.g - fold.g, 10) << +middle.g << " against the fold's " << +fold.g;
    }

    // Far off it lights as brightly as a bare bulb of its intensity would.
    constexpr float Far = 12;
    const Pixel even = LookAtCloth(Far)[SamplesAcross * SamplesAcross / 2];
    lamp.evenWithin = 0;
    picture = app.Capture();
    EXPECT_NEAR(even.g, At({-Cloth / 2, 0, Far}).g, 3);
}

}  // namespace mt
