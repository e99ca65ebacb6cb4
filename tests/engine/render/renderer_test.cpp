/*
 * Draws small scenes off screen and checks single pixels and the frame's statistics. The fixture
 * puts a camera and the tests' objects under one stage node; AddSquare and AddLight fill it, Look
 * draws a frame into picture, and At finds the pixel that shows a given point of the stage. At
 * reads the last picture but uses the camera's present pose, so a change to the scene or camera
 * needs another Look first. Tests on batches and kept shadows compare draw calls with a count
 * taken once the scene has come to rest.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/instanced_renderer.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/ribbon.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets.h"
#include "support/test_app.h"

namespace mt {
namespace {

constexpr Int2 ScreenSize{160, 160};
constexpr Pixel Black{0, 0, 0}, White{255, 255, 255}, Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

/// A square of 1 m in the xy plane whose front faces -z, with u along x and v along y.
Mesh SquareMesh() {
    // Seen from -z the corners run clockwise from the lower left. That order makes this side the
    // front, and both triangles keep to it.
    return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .submeshes = {{0, 1, 2, 0, 2, 3}}};
}

MaterialPtr Unlit(Pixel color) {
    return Share(Material{.shading = Shading::Unlit, .baseColor = ToColor(color)});
}

MaterialPtr Matte() {
    // No smoothness leaves no highlight, so brightness can be worked out by hand and compared
    // through Lit.
    return Share(Material{.smoothness = 0});
}

testing::AssertionResult IsAbout(Pixel seen, Pixel expected, int tolerance = 4) {
    const Vec3 difference = glm::abs(Vec3{seen.r - expected.r, seen.g - expected.g, seen.b - expected.b});
    // The colour seen goes into the result, so a failed EXPECT_TRUE prints it. The unary plus
    // prints the bytes as numbers, not characters.
    return testing::AssertionResult(std::max({difference.r, difference.g, difference.b}) <= tolerance)
           << "saw " << +seen.r << ", " << +seen.g << ", " << +seen.b;
}

Pixel Lit(float linear) {
    // Light adds up in linear values while the screen holds sRGB ones: Lit(0.5) is about 188, not
    // 128.
    return ToPixel(Color::Shade(LinearToSrgb(linear)));
}

/// A camera at the origin that looks along +z into an unlit, black world.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        Environment::Current().ambient = AmbientLight::Flat(Colors::Black);
        // The capture is square; with another aspect the points and pixels worked out in the tests
        // would not match.
        Camera::ScreenAspect = 1;
    }

    MeshRenderer& AddSquare(Vec3 position, Vec3 scale, MaterialPtr material) {
        return stage.AddChild("square", position, {}, scale).Add<MeshRenderer>(square, std::move(material));
    }

    Light& AddLight(Vec3 position, Vec3 direction, const LightSettings& settings) {
        return stage.AddChild("light", position, LookRotation(direction)).Add<Light>(settings);
    }

    /// What the last `Look` showed of a point on the stage.
    Pixel At(Vec3 point) const {
        // The viewport runs from 0 to 1, and the product is cut to whole pixels: {3, 0, 10} gives
        // 0.65 * 160 = 104 across. The point must lie in view, with x and y smaller than its
        // distance, or the pixel falls outside the picture.
        const Int2 pixel = Vec2(camera.ToViewport(stage.ToWorld(point))) * Vec2(ScreenSize);
        return picture.At(pixel.x, pixel.y);
    }

    void Look() { picture = app.Capture(); }

    // Comes first because the members below create nodes as they are initialised.
    TestApp app{Output::OffScreen, ScreenSize};
    Node& stage = Node::Create("stage");
    Camera& camera = stage.AddChild("eye").Add<Camera>(
        CameraSettings{.fieldOfView = 90, .nearPlane = 0.05f, .background = Colors::Black});
    MeshPtr square = Share(SquareMesh());
    Bitmap picture;
};

TEST_F(RendererTest, RightIsPlusXUpIsPlusYAndRowZeroOfATextureIsAtTheBottom) {
    const MaterialPtr material = Unlit(White);
    material->baseMap = Share(Bitmap{2, 2, {Red, Green, Blue, White}}, SpriteSampling);
    AddSquare({0, 0, 1}, Vec3{2}, material);
    Look();
    EXPECT_TRUE(IsAbout(picture.At(10, 10), Red));
    EXPECT_TRUE(IsAbout(picture.At(150, 10), Green));
    EXPECT_TRUE(IsAbout(picture.At(10, 150), Blue));

    // The pixels are changed in place, with no new texture set; the next frame has to notice.
    material->baseMap->Edit().At(0, 0) = Green;
    Look();
    EXPECT_TRUE(IsAbout(picture.At(10, 10), Green));
}

TEST_F(RendererTest, EdgesAreSmoothedOnlyWhereAntiAliasingIsAskedFor) {
    camera.smoothEdges = true;
    // The tilt makes the edges cut across pixels. Upright edges could fall exactly between them
    // and show no greys even when smoothed.
    stage.AddChild("tilted", {0, 0, 1}, glm::angleAxis(Radians(20), Axis::Forward))
        .Add<MeshRenderer>(square, Unlit(White));
    const auto smoothed = [&](int samples) {
        Quality::Current().samples = samples;
        Look();
        // Counts greys, which in a white square on black can only be partly covered pixels.
        return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
    };
    EXPECT_EQ(smoothed(1), 0);
    EXPECT_GT(smoothed(4), 40);
}

TEST_F(RendererTest, PlainQuadsShareTheDrawOfAPictureAndStillCoverItInTheirOrder) {
    Canvas& canvas = Canvas::Create("canvas", 0, Vec2(ScreenSize));
    Look();
    // The calls made without any images are taken off below, so the 1 stands for the three images
    // together.
    const int sceneCalls = app.Stats().drawCalls;
    const TexturePtr green = Share(Bitmap::Filled(2, 2, Green), SpriteSampling);
    canvas.Add<Image>("under", ToColor(Red)).Pin(Align::LowerLeft, {0, 0}, {100, 100});
    canvas.Add<Image>("picture", Colors::White, green).Pin(Align::LowerLeft, {50, 50}, {100, 100});
    canvas.Add<Image>("over", ToColor(Blue)).Pin(Align::LowerLeft, {100, 100}, {20, 20});
    Look();
    EXPECT_EQ(app.Stats().drawCalls - sceneCalls, 1);
    // The images overlap in pairs: {75, 75} lies in the red and the green one, {110, 110} in the
    // green and the blue one, and the later image has to win.
    for (const auto& [x, y, seen] : {std::tuple{25, 25, Red}, {75, 75, Green}, {110, 110, Blue}, {140, 60, Green}}) {
        EXPECT_TRUE(IsAbout(picture.At(x, y), seen)) << x << ", " << y;
    }
}

TEST_F(RendererTest, TexturesThatGaveUpTheirPixelsKeepTheirMipMapsThroughAChangeOfQuality) {
    Bitmap stripes = Bitmap::Filled(512, 256, Black);
    // The width is even, so every second pixel makes upright stripes one texel wide.
    for (size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = Red;
    const TemporaryFolder folder;
    ASSERT_EQ(stripes.SavePng(folder.Path() / "stripes.png"), "");

    const MaterialPtr material = Unlit(White);
    // 0.2 m is 16 pixels for 512 texels. Without mip maps a pixel would pick out single stripes;
    // with them it shows their mean.
    AddSquare({0, 0, 1}, Vec3{0.2f}, material);
    for (const TexturePtr& texture : {ShareForDrawing(stripes), LoadTexture(folder.Path() / "stripes.png")}) {
        material->baseMap = texture;
        for (const bool halfSize : {false, true}) {
            Quality::Current().halfSizeTextures = halfSize;
            Look();
            // The mean is taken of the stored values, 255 / 2. A mean in linear light would show
            // as 188.
            EXPECT_TRUE(IsAbout(At({0, 0, 1}), {128, 0, 0}));
        }
    }
    // The texture checked here is the one loaded last, from the file, so the folder has to live
    // until this line.
    EXPECT_EQ(material->baseMap->Pixels().pixels, stripes.pixels) << "a file is read again";
}

TEST_F(RendererTest, APictureTooLargeForAFrameShowsClearUntilItHasComeInWhole) {
    Bitmap halves = Bitmap::Filled(2048, 1200, Red);
    std::fill(halves.pixels.begin() + std::ssize(halves.pixels) / 2, halves.pixels.end(), Green);
    const MaterialPtr material = Unlit(White);
    AddSquare({0, 0, 1}, Vec3{1}, material);
    material->baseMap = Share(halves);
    Look();
    EXPECT_TRUE(IsAbout(At({0, -0.3f, 1}), Red)) << "a tiled surface comes at once";

    material->baseMap = ShareForDrawing(std::move(halves), {.repeats = false});
    // Counts the calls of Look. The limit of 30 ends the loop if the picture never arrives.
    int frames = 1;
    for (Look(); IsAbout(At({0, -0.3f, 1}), Black) && frames < 30; ++frames) {
        EXPECT_EQ(app.Stats().picturesComingIn, 1);
        Look();
    }
    // At least two frames must have shown the surface clear, so the picture was really spread over
    // several.
    EXPECT_GT(frames, 2);
    EXPECT_EQ(app.Stats().picturesComingIn, 0);
    EXPECT_TRUE(IsAbout(At({0, -0.3f, 1}), Red));
    EXPECT_TRUE(IsAbout(At({0, 0.3f, 1}), Green));
}

TEST_F(RendererTest, NarrowStripsAreLeftOutOfADistantBatchAndComeBackNearby) {
    const MaterialPtr white = Unlit(White);
    AddSquare({5, 0, 20}, {4, 4, 1}, white);
    // At 20 m a metre is 4 pixels, so this strip is a fifth of a pixel wide.
    AddSquare({0, 0, 20}, {0.05f, 4, 1}, white);
    Look();
    const int distant = app.Stats().triangles;
    EXPECT_TRUE(IsAbout(At({5, 0, 20}), White));

    camera.Owner().SetPosition({0, 0, 19});
    Look();
    // The strip's two triangles are added to the wide square's. That square is now out of view,
    // but it is still counted, as the two are drawn as one batch.
    EXPECT_EQ(app.Stats().triangles, distant + 2);
    EXPECT_TRUE(IsAbout(At({0, 0, 20}), White));
}

TEST_F(RendererTest, OnlyFrontsShowWhetherMirroredOrBatched) {
    const struct {
        Vec3 scale;
        bool twoSided, shows;
    } cases[] = {
        {{1, 1, 1}, false, true},   {{-1, 1, 1}, false, true}, {{-1, 1, -1}, false, false},
        {{1, 1, -1}, false, false}, {{-1, 1, -1}, true, true},
    };
    for (const auto& [scale, twoSided, shows] : cases) {
        MeshRenderer& renderer = AddSquare({0, 0, 2}, scale, Unlit(Red));
        renderer.MaterialOf()->twoSided = twoSided;
        for (const char* how : {"batched", "alone"}) {
            Look();
            EXPECT_TRUE(IsAbout(At({0, 0, 2}), shows ? Red : Black)) << how << scale.x << scale.z;
            // Moving takes the square out of its batch for the second look. It stays on the
            // camera's axis, so the same pixel still shows it.
            renderer.Owner().Translate({0, 0, 0.1f});
        }
        renderer.Owner().Destroy();
    }
}

TEST_F(RendererTest, RestingMeshesShareADrawCallYetFollowEveryChange) {
    const MaterialPtr red = Unlit(Red);
    std::vector<MeshRenderer*> row;
    for (int i = -5; i <= 5; ++i) {
        row.push_back(&AddSquare({i * 1.5f, 0, 10}, Vec3{1}, red));
        row.back()->mesh = Share(SquareMesh());  // Meshes of their own cannot be instanced.
    }
    Look();
    EXPECT_LE(app.Stats().drawCalls, 2);

    row[0]->Owner().Translate({0, 3, 0});
    row[1]->SetEnabled(false);
    row[2]->Owner().Destroy();
    row[3]->SetMaterial(Unlit(Green));
    row[4]->shadows = Shadows::Only;
    // A triangle with no area and a submesh with no triangles: neither may show or upset the
    // batch.
    row[5]->mesh = Share(Mesh{.positions = {{0, 0, 0}}, .submeshes = {{0, 0, 0}, {}}});
    app.Step();
    Look();
    // One entry for each square from the left: the first six have been changed, and the seventh
    // shows that the rest of the batch is still drawn.
    const Pixel expected[] = {Black, Black, Black, Green, Black, Black, Red};
    for (int i = 0; i < std::ssize(expected); ++i) EXPECT_TRUE(IsAbout(At({(i - 5) * 1.5f, 0, 10}), expected[i])) << i;
    EXPECT_TRUE(IsAbout(At({-7.5f, 3, 10}), Red));
}

TEST_F(RendererTest, WhatDoesNotSettleStaysOutOfTheBatches) {
    const MaterialPtr red = Unlit(Red);
    std::vector<MeshRenderer*> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(&AddSquare({i * 1.5f, 0, 10}, Vec3{1}, red));
        row.back()->mesh = Share(SquareMesh());  // Meshes of their own cannot be instanced.
    }
    Look();
    const int batched = app.Stats().drawCalls;
    row[3]->settles = false;
    Look();
    // The square leaves the batch and needs a call of its own.
    EXPECT_EQ(app.Stats().drawCalls, batched + 1);

    // One that settles is drawn alone while it moves, and goes back once it has stood still for a while.
    for (MeshRenderer* square : {row[2], row[3]}) square->Owner().Translate({0, 0.5f, 0});
    app.Step();
    Look();
    // Both squares moved, but the fourth was already drawn alone, so only the third adds a call.
    EXPECT_EQ(app.Stats().drawCalls, batched + 2);
    app.RunFor(10);
    Look();
    // After ten seconds at rest the third has gone back; the fourth, which does not settle, stays
    // alone.
    EXPECT_EQ(app.Stats().drawCalls, batched + 1);
    EXPECT_TRUE(IsAbout(At({4.5f, 0.5f, 10}), Red));
}

TEST_F(RendererTest, MeshesAndTexturesAreFreedWithTheirLastUser) {
    MeshRenderer& renderer = AddSquare({0, 0, 2}, Vec3{200}, Unlit(White));
    renderer.MaterialOf()->baseMap = Share(Bitmap::Filled(2, 2, Red));
    const std::weak_ptr<Texture> texture = renderer.MaterialOf()->baseMap;
    // Takes the fixture's own reference away, so that the renderer holds the last one. AddSquare
    // has no mesh to give after this.
    const std::weak_ptr<const Mesh> mesh = std::exchange(square, nullptr);
    Look();
    renderer.Destroy();
    app.Step();
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(mesh.expired());
}

TEST_F(RendererTest, LightsFallOffWithTheInverseSquareWithinTheirRangeAndCone) {
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    Light& light = AddLight({0, 0, 6}, Axis::Forward, {.intensity = 8, .range = 100});
    Look();
    EXPECT_TRUE(IsAbout(At({0, 0, 10}), Lit(0.5f)));
    // Here the square of the distance is 9 + 16 = 25, and the light meets the wall at a slant
    // whose cosine is 4 / 5 = 0.8.
    EXPECT_TRUE(IsAbout(At({3, 0, 10}), Lit(8 * 0.8f / 25)));

    light.range = 5;
    Look();
    EXPECT_GT(At({1, 0, 10}).r, 50);
    // The distance is the root of 16 + 10.24, about 5.12, just beyond the range of 5.
    EXPECT_TRUE(IsAbout(At({3.2f, 0, 10}), Black));

    // Replaces all the settings of the light at once but not the light itself; what is not named
    // goes back to its default.
    static_cast<LightSettings&>(light) = {.type = LightType::Spot, .intensity = 8, .range = 100, .spotAngle = 90};
    Look();
    EXPECT_GT(At({3, 0, 10}).r, 50);
    // A cone of 90 degrees reaches 4 m to each side on a wall 4 m away, so 3 is inside it and 4.2
    // outside.
    EXPECT_TRUE(IsAbout(At({4.2f, 0, 10}), Black));
}

TEST_F(RendererTest, AHundredLightsEachShineOnOneMesh) {
    AddSquare({0, 0, 20}, Vec3{320}, Matte());
    // The spots are 4 m apart. A light 1 m before the wall with a range of 2 reaches about 1.73 m
    // along it, so neighbours do not mix.
    const auto spot = [](int i) { return Vec3{i % 10 * 4 - 18, i / 10 * 4 - 18, 20}; };
    for (int i = 0; i < 100; ++i) {
        AddLight(spot(i) + Axis::Back, Axis::Forward,
                 {.color = ToColor(i % 3 ? Red : Green), .intensity = 5, .range = 2});
    }
    Look();
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(IsAbout(At(spot(i)), i % 3 ? Red : Green)) << i;
}

TEST_F(RendererTest, EveryKindOfLightCastsShadowsThatFollowTheirCaster) {
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    for (const LightType type : {LightType::Directional, LightType::Spot, LightType::Point}) {
        // From these places the shadow falls through different faces of a point light's cube.
        for (const Vec3& from : {Vec3{1, 1, 4}, Vec3{8, 1, 5}, Vec3{-8, 1, 5}, Vec3{1, 8, 5}, Vec3{1, -8, 5}}) {
            const Vec3 target{0, 0, 10}, beside{2.5f, 2.5f, 10};
            Light& light =
                AddLight(from, target - from,
                         {.type = type, .intensity = 90, .range = 40, .spotAngle = 120, .castsShadows = true});
            // The caster sits on the line from the light to the target, 70% of the way along, so
            // its shadow falls on the target. Being for shadows only, it does not hide the wall
            // from the camera.
            MeshRenderer& caster = AddSquare(Lerp(from, target, 0.7f), Vec3{1}, Matte());
            caster.shadows = Shadows::Only;
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " from " << from.x << ", " << from.y);
            Look();
            EXPECT_TRUE(IsAbout(At(target), Black));
            EXPECT_GT(At(beside).r, 100);

            // Parallel rays move a shadow exactly as far as its caster. From a spot or point the
            // caster has to go onto the new line instead.
            caster.Owner().SetPosition(type == LightType::Directional ? caster.Position() + beside - target
                                                                      : Lerp(from, beside, 0.7f));
            Look();
            EXPECT_GT(At(target).r, 100);
            EXPECT_TRUE(IsAbout(At(beside), Black));
            light.Owner().Destroy();
            caster.Owner().Destroy();
        }
    }
}

TEST_F(RendererTest, WhatMovesTakesItsShadowAlongAndLeavesTheKeptShadowsItPassedOver) {
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    AddLight({1, 1, 4}, {0, 0, 1}, {.type = LightType::Directional, .intensity = 3, .castsShadows = true});
    const Vec3 left{-2, 0, 10}, middle{0, 0, 10}, right{2, 0, 10};
    AddSquare({-2, 0, 8}, Vec3{1}, Matte()).shadows = Shadows::Only;
    MeshRenderer& mover = AddSquare({2, 0, 8}, Vec3{1}, Matte());
    mover.shadows = Shadows::Only;
    Look();

    // The first move takes it out of what rests; the later ones only redraw around it.
    for (const auto& [to, lit] : {std::pair{Vec3{0, 0, 8}, right},
                                  {Vec3{-2, 0, 8.5f}, middle},
                                  {Vec3{2, 0, 8}, middle},
                                  {Vec3{0, 0, 8}, right}}) {
        mover.Owner().SetPosition(to);
        Look();
        SCOPED_TRACE(testing::Message() << "at " << to.x);
        EXPECT_TRUE(IsAbout(At({to.x, to.y, 10}), Black));
        EXPECT_TRUE(IsAbout(At(left), Black));
        EXPECT_GT(At(lit).r, 100);
    }
}

TEST_F(RendererTest, TheSunsMapFollowsTheCameraOnAShareOfWhatRestsAFrameAndShowsItsShadowsThroughout) {
    AddSquare({0, 0, 10}, Vec3{80}, Matte());
    AddLight({0, 0, -10}, {0, 0, 1}, {.type = LightType::Directional, .intensity = 3, .castsShadows = true});
    constexpr int Casters = 40;
    for (int i = 0; i < Casters; ++i) {
        // Each its own material, so that each is a draw of its own.
        AddSquare({static_cast<float>(i - Casters / 2), 3, 8}, Vec3{0.5f}, Matte()).shadows = Shadows::Only;
    }
    // Each rests in the sun's map with a draw of its own, so a full redraw costs 41 calls.
    const int resting = Casters + 1;  // and the wall
    Look();
    // The second look lets the shadow map filled by the first be kept, so its count holds no
    // shadow draws.
    Look();
    const int still = app.Stats().drawCalls;

    // Far enough for the map to follow, near enough for the old one to reach on around the camera meanwhile.
    camera.Owner().SetPosition({12, 0, 0});
    int drawn = 0;
    for (int frame = 0; frame < 5; ++frame) {
        Look();
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_TRUE(IsAbout(At({12, 3, 10}), Black));
        EXPECT_GT(At({12.5f, 3, 10}).r, 100);
        // A quarter rounded up: (41 + 3) / 4 = 11 draws a frame at most, so four frames are enough
        // for all 41.
        EXPECT_LE(app.Stats().drawCalls - still, (resting + 3) / 4);
        drawn += app.Stats().drawCalls - still;
    }
    // Over the five frames each caster is drawn once, none left out and none repeated.
    EXPECT_EQ(drawn, resting);
}

TEST_F(RendererTest, AKeptShadowMapDrawsAgainOnlyWhatHasComeAndWhatSharesTheTexelsOfWhatHasGone) {
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    AddLight({0, 0, -10}, {0, 0, 1}, {.type = LightType::Directional, .intensity = 3, .castsShadows = true});
    std::vector<MeshRenderer*> casters;
    const auto addCaster = [&](Vec3 at) {
        // Each its own material, so that each is a draw of its own.
        casters.push_back(&AddSquare(at, Vec3{0.5f}, Matte()));
        casters.back()->shadows = Shadows::Only;
    };
    for (int i = 0; i < 4; ++i) addCaster({static_cast<float>(i) - 2, 0, 8});
    addCaster({-2, 0, 7});  // in front of the first, with the same shadow
    Look();
    Look();
    const int still = app.Stats().drawCalls;

    // The new caster shares no texels with the others, so it is added to the kept map by a single
    // draw.
    addCaster({3, 0, 8});
    Look();
    EXPECT_EQ(app.Stats().drawCalls, still + 1);
    for (const float x : {-2, -1, 0, 1, 3}) EXPECT_TRUE(IsAbout(At({x, 0, 10}), Black)) << x;

    // The wall, which casts too, shares every texel.
    casters[0]->Owner().Destroy();
    Look();
    // The two draws are the wall and the caster at z 7. Without the second, the shadow at x -2
    // would be wiped out along with the first caster's.
    EXPECT_EQ(app.Stats().drawCalls, still + 2);
    EXPECT_TRUE(IsAbout(At({-2, 0, 10}), Black));
    casters[3]->Owner().Destroy();
    Look();
    // The neighbours are 1 m apart and 0.5 m wide, so only the wall has to be drawn again here.
    EXPECT_EQ(app.Stats().drawCalls, still + 1);
    EXPECT_GT(At({1, 0, 10}).r, 100);
    for (const float x : {-2, -1, 0, 3}) EXPECT_TRUE(IsAbout(At({x, 0, 10}), Black)) << x;
}

TEST_F(RendererTest, WhatMovesBeyondALampsReachRedrawsNoneOfItsShadows) {
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    AddLight({0, 0, 8}, {0, 0, 1}, {.type = LightType::Point, .intensity = 90, .range = 3, .castsShadows = true});
    // In a corner of the view of the lamp's face that looks along +z, and farther from the lamp than its range.
    MeshRenderer& mover = AddSquare({2.5f, 2.5f, 10.9f}, Vec3{0.5f}, Matte());
    mover.shadows = Shadows::Only;
    Look();
    Look();
    const int still = app.Stats().drawCalls;
    for (int step = 1; step <= 2; ++step) {
        mover.Owner().SetPosition({2.5f, 2.5f - 0.05f * static_cast<float>(step), 10.9f});
        Look();
        EXPECT_EQ(app.Stats().drawCalls, still) << step;
    }
}

TEST_F(RendererTest, APhotographLeavesTheScreenItsKeptShadows) {
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    AddLight({1, 1, 4}, {0, 0, 1}, {.type = LightType::Directional, .intensity = 3, .castsShadows = true});
    AddSquare({0, 0, 8}, Vec3{1}, Matte()).shadows = Shadows::Only;
    Look();
    Look();
    const int keptShadows = app.Stats().drawCalls;

    Camera& elsewhere = Node::Create("elsewhere", {500, 0, 0}).Add<Camera>();
    // A disabled camera can still take a photograph and has no part in the frames on the screen.
    elsewhere.SetEnabled(false);
    elsewhere.Photograph({40, 40});
    Look();
    // Had the photograph replaced the kept shadow map, this frame would have to draw the casters
    // again.
    EXPECT_EQ(app.Stats().drawCalls, keptShadows);
    EXPECT_TRUE(IsAbout(At({0, 0, 10}), Black));
}

TEST_F(RendererTest, EachQualityShadowsItsNumberOfLocalLightsThroughEveryChangeOfLevel) {
    // Three lamps, each too short to reach the others' patches of the wall, and a caster before each.
    AddSquare({0, 0, 10}, Vec3{40}, Matte());
    std::vector<Vec3> patches;
    for (const float x : {0.0f, -6.0f, 6.0f}) {
        // A range of 5 at 4 m from the wall gives a patch of radius 3. The lamps stand 6 m apart,
        // so the patches do not overlap.
        AddLight({x, 0, 6}, {0, 0, 1}, {.type = LightType::Point, .intensity = 90, .range = 5, .castsShadows = true});
        AddSquare({x, 0, 8.5f}, Vec3{1}, Matte()).shadows = Shadows::Only;
        patches.push_back({x, 0, 10});
    }
    const QualityLevel level = Quality::Current().level;
    for (const auto& [quality, shadowed] : {std::pair{QualityLevel::Low, 1},
                                            {QualityLevel::Medium, 2},
                                            {QualityLevel::High, 3},
                                            {QualityLevel::Low, 1}}) {
        Quality::Current().level = quality;
        Look();
        SCOPED_TRACE(testing::Message() << "quality " << static_cast<int>(quality));
        EXPECT_EQ(std::ranges::count_if(patches, [&](Vec3 patch) { return IsAbout(At(patch), Black); }), shadowed);
        // A lamp without a shadow must still shine, straight through its caster.
        EXPECT_EQ(std::ranges::count_if(patches, [&](Vec3 patch) { return At(patch).r > 100; }), 3 - shadowed);
    }
    // The level is shared state, so it is put back for whatever runs next.
    Quality::Current().level = level;
}

TEST_F(RendererTest, NormalMapsLeanTowardUAndVAndDoNoHarmWithoutCoordinates) {
    MeshRenderer& wall = AddSquare({0, 0, 2}, Vec3{2}, Matte());
    // Each channel decodes to 200 / 255 * 2 - 1 = 0.57, so the normal leans equally toward u, v
    // and the front, straight at a sun that shines along {-1, -1, 1}. With u or v turned round the
    // cosine would be a third, and the wall a grey of about 156.
    wall.MaterialOf()->normalMap = Share(Bitmap::Filled(1, 1, {200, 200, 200}));
    Light& sun = AddLight({}, {-1, -1, 1}, {.type = LightType::Directional});
    Look();
    EXPECT_TRUE(IsAbout(At({0, 0, 2}), White));

    Mesh bare = SquareMesh();
    // Without coordinates there is no u or v to lean toward; the wall must then be lit as if it
    // had no normal map.
    bare.uvs.clear();
    wall.mesh = Share(bare);
    sun.Owner().SetRotation({});
    Look();
    EXPECT_TRUE(IsAbout(At({0, 0, 2}), White));
}

TEST_F(RendererTest, BlendsLayerFromFarToNearAndFogThickensWithTheSquareOfDistance) {
    AddSquare({0, 0, 10}, Vec3{40}, Unlit(Red));
    const auto addPane = [&](Vec3 position, Blend blend, Color color) {
        AddSquare(position, Vec3{1}, Share(Material{.shading = Shading::Unlit, .blend = blend, .baseColor = color}));
    };
    addPane({0, 2, 4}, Blend::Alpha, {0, 1, 0, 0.5f});
    // Added after the nearer pane but seen behind it, as 2 / 4 = 2.5 / 5. Only sorting by distance
    // gives the right blend.
    addPane({0, 2.5f, 5}, Blend::Alpha, {0, 0, 1, 1});
    addPane({2, 0, 4}, Blend::Additive, {0, 1, 0, 1});
    addPane({-2, 0, 4}, Blend::Cutout, {0, 1, 0, 0.1f});
    Look();
    // Half green over full blue in linear light; 0.5 shows as 188.
    EXPECT_TRUE(IsAbout(At({0, 2, 4}), {0, 188, 188}));
    EXPECT_TRUE(IsAbout(At({2, 0, 4}), {255, 255, 0}));
    // An alpha of 0.1 is too low for the cutout, so the pane leaves no trace.
    EXPECT_TRUE(IsAbout(At({-2, 0, 4}), Red));

    Environment::Current().fog = {.enabled = true, .color = Colors::Black, .density = 0.15f};
    Look();
    // Density times distance is 0.15 * 10 = 1.5, and its square is the 2.25 in the exponent. About
    // a tenth of the red is left.
    EXPECT_NEAR(At({0, 0, 10}).r, Lit(std::exp(-2.25f)).r, 3);
}

TEST_F(RendererTest, LayersTwoCentimetresApartStayApartAtTheEdgeOfTheWorld) {
    stage.SetPose({11900, -3500, -11900}, YawRotation(37));
    AddSquare({0, 0, 150}, Vec3{400}, Unlit(Green));
    // Larger than the green square, so a single red pixel would mean that the depths had been
    // mixed up.
    AddSquare({0, 0, 150.02f}, Vec3{600}, Unlit(Red));
    Look();
    EXPECT_EQ(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 0; }), 0);
}

TEST_F(RendererTest, InstancesAreCulledOneByOneAndFarOnesTakeTheDistantMesh) {
    auto& wood = stage.Add<InstancedRenderer>(square, Unlit(Green));
    Mesh half = SquareMesh();
    half.submeshes = {{0, 1, 2}};
    wood.distantMesh = Share(half);
    Look();
    const int trianglesBefore = app.Stats().triangles;

    // A thousand instances behind the camera, which must not add a triangle.
    std::vector<Mat4> instances(1000, Compose({0, 0, -5}, {}));
    instances.push_back(Compose({-1, 0, 2}, {}));
    instances.push_back(Compose({3, 0, 10}, {}));
    wood.SetInstances(instances);
    Look();
    EXPECT_TRUE(IsAbout(At({-1, 0, 2}), Green));
    // The near instance has the full mesh's two triangles, the one at 10 m the single one of the
    // distant mesh.
    EXPECT_EQ(app.Stats().triangles - trianglesBefore, 2 + 1);
}

TEST_F(RendererTest, ASkinFollowsItsBones) {
    Mesh mesh = SquareMesh();
    // The lower corners, first and last, keep to bone 0, the body. The two upper ones follow bone
    // 1.
    mesh.skin = {{}, {.bones = {1}}, {.bones = {1}}, {}};
    // The second pose undoes the bone's resting height of 0.5, so the skin keeps its shape until
    // the bone moves.
    mesh.bindPoses = {Mat4{}, Compose({0, -0.5f, 0}, {})};
    Node& body = stage.AddChild("body", {0, 0, 3});
    Node& top = body.AddChild("top", {0, 0.5f, 0});
    body.Add<SkinnedRenderer>(Share(mesh), Unlit(Blue)).bones = {body, top};
    Look();
    EXPECT_TRUE(IsAbout(At({0, 0.4f, 3}), Blue));
    EXPECT_TRUE(IsAbout(At({0, 0.8f, 3}), Black));
    top.Translate({0, 0.5f, 0});
    Look();
    // The upper edge has risen from 0.5 to 1 while the lower one stayed, so the skin is stretched
    // over this point.
    EXPECT_TRUE(IsAbout(At({0, 0.8f, 3}), Blue));
}

TEST_F(RendererTest, TextReadsAlongItsForwardAndLinesFaceTheCamera) {
    stage.AddChild("sign", {0, 0, 2}).Add<TextMesh>(TextMeshSettings{.text = "L", .characterSize = 0.5f, .bold = true});
    stage.Add<LineRenderer>(RibbonStyle{.material = Unlit(Green), .width = 0.3f},
                            std::vector<Vec3>{{2, 0, 2}, {2, 0, 4}});
    Look();
    // The stem of the L must be on the left and its foot at the lower right; mirrored text would
    // fail on the first two points.
    EXPECT_TRUE(IsAbout(At({-0.4f, 0.7f, 2}), White));
    EXPECT_TRUE(IsAbout(At({0.5f, 0.7f, 2}), Black));
    EXPECT_TRUE(IsAbout(At({0.5f, -0.75f, 2}), White));
    // The line runs away from the camera at eye level. Lying flat it would be seen edge on; turned
    // to the camera, it reaches 0.15 above its middle.
    EXPECT_TRUE(IsAbout(At({2, 0.08f, 2.5f}), Green));
}

TEST_F(RendererTest, AnOutdoorEffectStopsBeneathARoof) {
    // Turned flat, the square is a roof from x 0 to 4 and z 3 to 7, 3 m above the right half of
    // the line.
    AddSquare({2, 3, 5}, Vec3{4}, Matte()).Owner().SetRotation(Euler(90, 0, 0));
    const std::vector<Vec3> across{{-4, 0, 5}, {4, 0, 5}};
    stage.Add<LineRenderer>(RibbonStyle{.material = Unlit(Blue), .width = 1}, across).outdoorsOnly = true;
    Look();
    EXPECT_TRUE(IsAbout(At({-2, 0, 5}), Blue));
    EXPECT_TRUE(IsAbout(At({2, 0, 5}), Black));
}

TEST_F(RendererTest, OnlyWhatIsBrighterThanTheThresholdBlooms) {
    stage.Add<PostProcessing>(PostSettings{.bloomIntensity = 1});
    const MaterialPtr lamp = AddSquare({0, 0, 5}, Vec3{1}, Matte()).MaterialOf();
    for (const auto& [level, glows] : {std::pair{0.5f, false}, std::pair{2.5f, true}}) {
        lamp->emission = Color::Shade(level);
        Look();
        // The lamp ends at x 0.5, so light at 1.2 can only be bloom. An emission of 0.5 must give
        // none, and one of 2.5 some.
        EXPECT_EQ(At({1.2f, 0, 5}).r > 10, glows) << level;
    }
}

TEST_F(RendererTest, ToneMappingKeepsTheHueOfABrightlyLitColour) {
    stage.Add<PostProcessing>();
    AddSquare({0, 0, 5}, Vec3{4}, Share(Material{.baseColor = {0.85f, 0.6f, 0.45f}, .smoothness = 0}));
    Light& light = AddLight({0, 0, 4}, Axis::Forward, {.range = 100});
    // At intensity 6 each channel is above 1, and cutting them off there would give plain white
    // with no differences left.
    for (const float intensity : {1.0f, 6.0f}) {
        light.intensity = intensity;
        Look();
        const Pixel seen = At({0, 0, 5});
        EXPECT_GT(seen.r - seen.g, 25) << intensity << ": " << +seen.r << ", " << +seen.g << ", " << +seen.b;
        EXPECT_GT(seen.g - seen.b, 15) << intensity << ": " << +seen.r << ", " << +seen.g << ", " << +seen.b;
    }
}

TEST_F(RendererTest, ADisabledCameraPhotographsFromAboveWithNorthAtTheTop) {
    constexpr Pixel Rust{150, 70, 20};
    AddSquare({20, 0, -10}, Vec3{6}, Unlit(Rust)).Owner().SetRotation(Euler(90, 0, 0));
    // With -z as up and the view downward, the picture's right is -x.
    Camera& above = Node::Create("above", {0, 220, 0}, LookRotation(Axis::Down, Axis::Back))
                        .Add<Camera>(CameraSettings{
                            .orthographicHalfHeight = 20, .background = ToColor(Blue), .postProcessing = false});
    above.SetEnabled(false);
    // 40 pixels for 2 * 20 m make one pixel a metre, and the width follows the photograph's own
    // shape, not the screen's. The square at {20, 0, -10} lands at column 40 - 20 = 20 and row 20
    // + 10 = 30.
    const Bitmap map = above.Photograph({80, 40});
    EXPECT_TRUE(IsAbout(map.At(20, 30), Rust));
    // This point and the next are where the square would land if the picture were mirrored
    // sideways or upside down.
    EXPECT_TRUE(IsAbout(map.At(60, 30), Blue));
    EXPECT_TRUE(IsAbout(map.At(20, 10), Blue));
}

}  // namespace
}  // namespace mt
