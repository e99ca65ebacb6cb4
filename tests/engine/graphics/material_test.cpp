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
    EXPECT_EQ(brick->baseMap->Pixels().pixels, bricks.pixels);
    EXPECT_EQ(brick->emission, (Color{2, 1, 0}));
    EXPECT_EQ(brick->tiling, Vec2(3, 4));
    EXPECT_EQ(LoadMaterial("walls/brick"), brick);

    EXPECT_FALSE(LoadMaterial("walls/absent"));
    int number = 0;
    for (const char* text : {"", "[]", R"({"baseColor": [1]})", R"({"smoothness": "high"})"}) {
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
    ASSERT_EQ(Bitmap::Filled(Bitmap::MostSide + 1, 1).SavePng(data.Path() / "wide.png"), "");
    ASSERT_EQ(Bitmap::Filled(1, Bitmap::MostSide + 1).SavePng(data.Path() / "tall.png"), "");
    ASSERT_EQ(Bitmap::Filled(Bitmap::MostSide, 1).SavePng(data.Path() / "widest.png"), "");

    size_t warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });
    for (const std::string map : {"pipe", "text", "wide", "tall"}) {
        ASSERT_EQ(Files::Write(data.Path() / (map + ".json"), fmt::format(R"({{"baseMap": "{}.png"}})", map)), "");
        const MaterialPtr material = LoadMaterial(map);
        ASSERT_TRUE(material) << map;
        EXPECT_FALSE(material->baseMap) << map;
    }
    EXPECT_EQ(warnings, 4);

    ASSERT_EQ(Files::Write(data.Path() / "widest.json", R"({"baseMap": "widest.png"})"), "");
    EXPECT_EQ(LoadMaterial("widest")->baseMap->Pixels().width, Bitmap::MostSide);
}

}  // namespace
}  // namespace mt
