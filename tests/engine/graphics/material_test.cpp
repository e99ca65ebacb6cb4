/*
 * Writes material files and pictures into a temporary data folder, loads them by name and checks
 * both the result and the warnings logged. Two outcomes are kept apart: a picture that cannot be
 * used costs the material just that map, while a bad number or a map path leading out of the data
 * folder makes the whole load give null. Each test points the shared data path at its own folder
 * before loading.
 */
#include "engine/graphics/material.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace mt {
namespace {

TEST(Material, LoadsWithItsMapsAndIsNullWhenMissingOrDamaged) {
    const TemporaryFolder data;
    Paths::SetData(data.Path());
    const Bitmap bricks{1, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
    ASSERT_EQ(bricks.SavePng(data.Path() / "walls/bricks.png"), "");
    ASSERT_EQ(Files::Write(data.Path() / "walls/brick.json",
                           R"({"blend": "cutout", "baseMap": "bricks.png", "emission": [2, 1, 0], "tiling": [3, 4]})"),
              "");

    const MaterialPtr brick = LoadMaterial("walls/brick");
    ASSERT_TRUE(brick);
    EXPECT_EQ(Copy(brick)->name, "brick");
    EXPECT_EQ(brick->blend, Blend::Cutout);
    // The map's path counts from the material's own folder: bricks.png named in walls/brick.json
    // is walls/bricks.png.
    EXPECT_EQ(brick->baseMap->Pixels().pixels, bricks.pixels);
    EXPECT_EQ(brick->emission, (Color{2, 1, 0}));
    EXPECT_EQ(brick->tiling, Vec2(3, 4));
    EXPECT_EQ(LoadMaterial("walls/brick"), brick);

    EXPECT_FALSE(LoadMaterial("walls/absent"));
    int number = 0;
    // In turn: no JSON at all, JSON that is not an object, a colour with too few numbers, and text
    // where a number belongs.
    for (const char* text : {"", "[]", R"({"baseColor": [1]})", R"({"smoothness": "high"})"}) {
        // A fresh name for each text keeps an earlier load from answering for it.
        const std::string name = std::to_string(++number);
        ASSERT_EQ(Files::Write(data.Path() / (name + ".json"), text), "");
        EXPECT_FALSE(LoadMaterial(name)) << text;
    }
}

TEST(Material, AMapThatIsNoPictureItCanTakeIsLeftOutWithOneWarning) {
    const TemporaryFolder data;
    Paths::SetData(data.Path());
    ASSERT_EQ(mkfifo((data.Path() / "pipe.png").c_str(), 0600), 0);  // opened, it would wait for a writer for ever
    ASSERT_EQ(Files::Write(data.Path() / "text.png", "no picture"), "");
    // One pixel over the limit on one side and a single pixel on the other: the length of a side
    // decides, not the area.
    ASSERT_EQ(Bitmap::Filled(Bitmap::MostSide + 1, 1).SavePng(data.Path() / "wide.png"), "");
    ASSERT_EQ(Bitmap::Filled(1, Bitmap::MostSide + 1).SavePng(data.Path() / "tall.png"), "");
    ASSERT_EQ(Bitmap::Filled(Bitmap::MostSide, 1).SavePng(data.Path() / "widest.png"), "");

    size_t warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });
    for (const std::string map : {"pipe", "text", "wide", "tall"}) {
        // Doubled braces are how fmt writes single ones, so the first file reads {"baseMap":
        // "pipe.png"}.
        ASSERT_EQ(Files::Write(data.Path() / (map + ".json"), fmt::format(R"({{"baseMap": "{}.png"}})", map)), "");
        const MaterialPtr material = LoadMaterial(map);
        ASSERT_TRUE(material) << map;
        EXPECT_FALSE(material->baseMap) << map;
    }
    EXPECT_EQ(warnings, 4);

    ASSERT_EQ(Files::Write(data.Path() / "widest.json", R"({"baseMap": "widest.png"})"), "");
    EXPECT_EQ(LoadMaterial("widest")->baseMap->Pixels().width, Bitmap::MostSide);
}

TEST(Material, ANumberBeyondItsMeaningOrAMapOutsideTheDataFolderMakesItDamagedWithOneWarning) {
    const TemporaryFolder outside, data;
    // The data folder lies one level down, so that climbing out of it still ends inside this
    // test's temporary folder.
    Paths::SetData(data.Path() / "data");
    ASSERT_EQ(Bitmap::Filled(1, 1).SavePng(outside.Path() / "far.png"), "");
    ASSERT_EQ(Bitmap::Filled(1, 1).SavePng(data.Path() / "data/walls/below/near.png"), "");
    // The link needs the walls folder, which saving near.png has just made.
    std::filesystem::create_symlink(outside.Path() / "far.png", data.Path() / "data/walls/link.png");
    // Values at or near the ends of what is accepted: colour channels of 2 with an alpha of 1,
    // emission above 1, and smoothness, metallic and variation at 0 or 1.
    ASSERT_EQ(
        Files::Write(data.Path() / "data/walls/ours.json", R"({"baseColor": [2, 2, 2, 1], "emission": [1.5, 1.2, 0.75],
        "tiling": [0.25, 4], "smoothness": 1, "metallic": 0, "variation": 1, "baseMap": "below/near.png"})"),
        "");
    ASSERT_TRUE(LoadMaterial("walls/ours"));
    EXPECT_TRUE(LoadMaterial("walls/ours")->baseMap);

    // Some numbers, such as 1e39 and 1e300, are too large for a float, so they must be caught as
    // well as those merely out of range. The last three lead outside by an absolute path, by
    // climbing and through a link.
    const std::string damaged[] = {
        R"({"baseColor": [1e30, 1e30, 1e30, 1]})",
        R"({"baseColor": [1, -0.1, 1, 1]})",
        R"({"baseColor": [1, 1, 1, 2]})",
        R"({"emission": [1e39, 0, 0]})",
        R"({"metallic": -1e308})",
        R"({"smoothness": 1.5})",
        R"({"variation": 1e300})",
        R"({"tiling": [0, 1]})",
        R"({"tiling": [1, 1e30]})",
        "5",
        fmt::format(R"({{"baseMap": "{}"}})", (outside.Path() / "far.png").string()),
        R"({"baseMap": "../../far.png"})",
        R"({"normalMap": "link.png"})",
    };
    size_t warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });
    for (size_t i = 0; i < std::size(damaged); ++i) {
        ASSERT_EQ(Files::Write(data.Path() / fmt::format("data/walls/{}.json", i), damaged[i]), "");
        EXPECT_FALSE(LoadMaterial(fmt::format("walls/{}", i))) << damaged[i];
        // The count runs on through the loop, so i + 1 means exactly one warning for each file so
        // far.
        EXPECT_EQ(warnings, i + 1) << damaged[i];
    }
}

}  // namespace
}  // namespace mt
