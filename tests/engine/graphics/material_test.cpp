#include "engine/graphics/material.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"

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

}  // namespace
}  // namespace mt
