/*
 * Hands a texture its picture in bands of rows and looks at the screen in between: nothing of it
 * may show before the last band is in, and afterwards it must be drawn with mip maps. One material
 * and one texture serve two squares in turn, a large one to tell the halves apart and a tiny one
 * to see them mixed. The look helper draws a new frame each time it is called.
 */
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace mt {
namespace {

constexpr Int2 ScreenSize{160, 160};
constexpr Pixel Black{0, 0, 0}, Red{255, 0, 0}, Green{0, 255, 0};

bool IsAbout(Pixel seen, Pixel expected) {
    // The differences are taken as int, so they can be negative before abs. Alpha is not compared.
    return std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)}) <= 4;
}

TEST(ArrivingPicture, LetsEachBandGoAndShowsClearUntilWholeThenWithItsMipMaps) {
    TestApp app{Output::OffScreen, ScreenSize};
    Environment::Current().ambient = AmbientLight::Flat(Colors::Black);
    Camera::ScreenAspect = 1;
    Node& stage = Node::Create("stage");
    stage.AddChild("eye").Add<Camera>(CameraSettings{.fieldOfView = 90, .nearPlane = 0.05f});
    const MeshPtr square =
        Share(Mesh{.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                   .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                   .submeshes = {{0, 1, 2, 0, 2, 3}}});
    const MaterialPtr material = Share(Material{.shading = Shading::Unlit});
    const auto addSquare = [&](float size) -> MeshRenderer& {
        return stage.AddChild("square", {0, 0, 1}, {}, Vec3{size}).Add<MeshRenderer>(square, material);
    };
    // At 1 m, a square of 2 m fills the screen: its lower half shows below the middle.
    const auto look = [&](Vec2 at) { return app.Capture().At(RoundToInt(at.x * 160), RoundToInt(at.y * 160)); };

    Bitmap halves = Bitmap::Filled(256, 90, Red);
    // Row 0 is at the bottom of the picture, so the red first half appears below the green one.
    std::fill(halves.pixels.begin() + std::ssize(halves.pixels) / 2, halves.pixels.end(), Green);
    const TexturePtr texture = Texture::Arriving(halves.width, halves.height, {.repeats = false});
    material->baseMap = texture;
    MeshRenderer& near = addSquare(2);
    // Bands of 25 rows split 90 into 25, 25, 25 and 15. The colours meet at row 45, inside the
    // second band, and the last band is short.
    for (int row = 0; row < halves.height; row += 25) {
        // By the third round all the red rows have arrived, and the spot must still be clear.
        EXPECT_TRUE(IsAbout(look({0.5f, 0.35f}), Black)) << "clear until whole";
        const int rows = std::min(25, halves.height - row);
        texture->Arrive({halves.width, rows, {&halves.At(0, row), &halves.At(0, row) + rows * halves.width}});
    }
    EXPECT_TRUE(IsAbout(look({0.5f, 0.35f}), Red));
    EXPECT_TRUE(IsAbout(look({0.5f, 0.65f}), Green));
    // The texture keeps no copy of the bands once they have been passed on for drawing.
    EXPECT_TRUE(texture->Pixels().IsEmpty());

    // The large square would otherwise cover the same spot at the same depth.
    near.SetEnabled(false);
    // 0.05 m is 4 pixels on this screen, so each pixel spans more than 22 rows of the texture.
    addSquare(0.05f);
    // This pixel's centre lies an eighth of the square above its middle, near row 56, which is
    // plain green at full size. Red can only come from a smaller level.
    const Pixel distant = look({0.5f, 0.5f});
    EXPECT_TRUE(distant.r > 50 && distant.g > 50)
        << "a mip map mixes both halves: " << +distant.r << ", " << +distant.g;
}

}  // namespace
}  // namespace mt
