/*
 * Holds the table of all the game's materials and writes each one out as a JSON file with the maps
 * that it needs. WriteMaterials hands every recipe to WriteMaterial, which paints one Canvas for
 * the recipe, saves the colours and perhaps the normals from it, and lists the file names among
 * the JSON fields. A new material takes only a new row, plus a painter if it has a pattern.
 * Painters and recipes share no changing state here, so the rows do not depend on their order.
 */
#include "materials/materials.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "materials/painters.h"
#include "materials/pattern.h"
#include "output.h"

namespace mt::assets {
namespace {

// One row of the table. Rows name only what differs from these defaults, and designated
// initialisers must keep the order in which the members are declared, so moving a member means
// reordering the rows that use it.
struct Recipe {
    // Also the stem of the file names: "cigla" gives cigla.json, cigla.png and cigla_normale.png.
    // It must therefore be unique, or one row would overwrite another's files.
    std::string_view name;
    Painter painter = nullptr;  ///< None for a plain colour.
    // Columns, then rows. A single number stands for a square, so 256 means 256 by 256, while the
    // sky asks for 2048 by 1024.
    Grid texels = 512;
    // It sets how steep the relief looks: the same heights over a wider tile give flatter normals.
    // It has no effect without a painter, and rows that set it need square texels.
    float tileMetres = 0;  ///< The width that a tile usually covers; 0 for no normal map.
    // This and `blend` go into the JSON between quotes as they stand, with no escaping, so they
    // must not contain quotes or backslashes.
    std::string_view shading = "lit";
    std::string_view blend = "opaque";
    // Values above 1 are allowed: a mid grey of 0.5 times the 2 of Doubled comes to 1, which
    // leaves the colour beneath unchanged.
    Vec4 color{1};
    float smoothness = 0.2f;
    float metallic = 0;
    Vec3 emission{0};
    // For a sheet of several pictures this is the share that one picture takes, as in 1 /
    // RoomsAcross.
    Vec2 tiling{1};
    bool twoSided = false;
    bool vertexColors = false;
    // From 0, the default, to 1 in the rows below.
    float variation = 0;
};

/// Brings a pattern that is mid grey on the whole back to the colour that it is laid over.
constexpr Vec4 Doubled{2, 2, 2, 1};

// clang-format off
constexpr Recipe Recipes[] = {
    {.name = "nebo", .painter = PaintNightSky, .texels = {2048, 1024}, .shading = "sky"},

    // Level blocks lay these out by the metre.
    {.name = "beton", .painter = PaintConcrete, .tileMetres = 4.5f, .smoothness = 0.28f, .variation = 0.55f},
    {.name = "beton_tamni", .painter = PaintDarkConcrete, .tileMetres = 4, .smoothness = 0.36f, .variation = 0.6f},
    {.name = "cigla", .painter = PaintBrick, .tileMetres = 2.2f, .color = {1.2f, 1.22f, 1.22f, 1},
     .smoothness = 0.18f, .variation = 0.5f},
    {.name = "zid", .painter = PaintPlaster, .tileMetres = 4, .smoothness = 0.15f, .variation = 0.45f},
    {.name = "asfalt", .painter = PaintAsphalt, .tileMetres = 5.5f, .smoothness = 0.48f, .variation = 0.55f},
    {.name = "lim", .painter = PaintCorrugatedSheet, .tileMetres = 2.9f, .smoothness = 0.45f, .metallic = 0.35f,
     .variation = 0.45f},
    {.name = "rdja", .painter = PaintRust, .tileMetres = 2.5f, .smoothness = 0.22f, .metallic = 0.15f,
     .variation = 0.4f},
    {.name = "drvo", .painter = PaintPlanks, .tileMetres = 1.4f, .variation = 0.3f},
    {.name = "trava", .painter = PaintGrass, .tileMetres = 8.3f, .smoothness = 0.12f, .variation = 0.8f},
    {.name = "zemlja", .painter = PaintEarth, .tileMetres = 5, .smoothness = 0.22f, .variation = 0.65f},
    {.name = "kamen", .painter = PaintRock, .tileMetres = 2, .smoothness = 0.22f, .variation = 0.5f},

    // These are stretched once over each face of whatever wears them.
    {.name = "kora", .painter = PaintBark, .tileMetres = 1.3f, .smoothness = 0.1f, .tiling = {1, 2}},
    {.name = "lisce", .painter = PaintLeaves, .tileMetres = 2, .smoothness = 0.25f, .tiling = {3, 2},
     .variation = 0.5f},
    {.name = "metal_tamni", .painter = PaintDarkSteel, .texels = 256, .tileMetres = 1, .smoothness = 0.45f,
     .metallic = 0.4f},
    {.name = "crvena", .painter = PaintRedSteel, .tileMetres = 2, .smoothness = 0.4f, .metallic = 0.1f,
     .variation = 0.3f},
    {.name = "papir", .painter = PaintPaper, .texels = 256, .tileMetres = 0.25f, .smoothness = 0.1f},
    {.name = "tkanina", .painter = PaintTarpaulin, .tileMetres = 2.5f, .smoothness = 0.08f, .variation = 0.3f},
    {.name = "guma", .painter = PaintTyre, .texels = 256, .tileMetres = 1, .smoothness = 0.25f},
    {.name = "ograda", .painter = PaintWireFence, .texels = 128, .blend = "alpha", .smoothness = 0.4f,
     .metallic = 0.4f, .tiling = {1.7f, 1.7f}},

    // Patterns, which the game lays over colours of its own.
    {.name = "uzorak_tlo", .painter = PaintGroundGrain, .variation = 1},
    {.name = "uzorak_lisce", .painter = PaintGreyLeaves, .texels = 256, .color = Doubled, .tiling = {2, 2}},
    {.name = "uzorak_iglice", .painter = PaintNeedles, .texels = 256, .color = Doubled, .tiling = {2, 1}},
    {.name = "uzorak_kora", .painter = PaintGreyBark, .texels = 256, .color = Doubled, .tiling = {1, 3}},
    {.name = "uzorak_crijep", .painter = PaintRoofTiles, .texels = 256, .color = Doubled, .tiling = {2, 4}},
    {.name = "uzorak_sobe", .painter = PaintRooms, .color = Doubled, .tiling = Vec2(1.0f / RoomsAcross)},
    {.name = "uzorak_izlozi", .painter = PaintShopDisplays, .tiling = Vec2(1.0f / DisplaysAcross)},
    {.name = "uzorak_vrata", .painter = PaintGlassDoor, .texels = 256},
    {.name = "uzorak_ekran", .painter = PaintScreen, .texels = 128},
    {.name = "nocni_pogled", .painter = PaintNightView, .texels = 256, .shading = "unlit"},

    {.name = "osnova", .smoothness = 0.3f},
    {.name = "svjetlo", .color = {1, 0.9f, 0.7f, 1}, .emission = {1.5f, 1.2f, 0.75f}},
    {.name = "staklo", .blend = "alpha", .color = {0.32f, 0.42f, 0.48f, 0.4f}, .smoothness = 0.92f},
    {.name = "lokva", .painter = PaintPuddle, .texels = 128, .blend = "alpha", .color = {0.1f, 0.11f, 0.14f, 0.66f},
     .smoothness = 0.84f},
    {.name = "trava_vlati", .smoothness = 0.1f, .twoSided = true, .vertexColors = true},

    {.name = "kisa", .painter = PaintRainStreak, .texels = 32, .shading = "unlit", .blend = "alpha",
     .color = {1, 1, 1, 0.6f}, .twoSided = true, .vertexColors = true},
    {.name = "vatra_cestice", .painter = PaintGlow, .texels = 64, .shading = "unlit", .blend = "additive",
     .color = {1.25f, 1.25f, 1.25f, 1}, .twoSided = true, .vertexColors = true},
    {.name = "dim", .painter = PaintSmoke, .texels = 128, .shading = "unlit", .blend = "alpha",
     .twoSided = true, .vertexColors = true},
};
// clang-format on

void WriteMaterial(const std::filesystem::path& folder, const Recipe& recipe) {
    // These fields are written for every material, even at their defaults, so a reader finds them
    // all. fmt prints bools as true and false and a whole float such as 1.0f as 1, both of which
    // JSON accepts.
    std::vector<std::string> fields{
        fmt::format(R"("shading": "{}")", recipe.shading),
        fmt::format(R"("blend": "{}")", recipe.blend),
        fmt::format(R"("baseColor": [{}, {}, {}, {}])", recipe.color.r, recipe.color.g, recipe.color.b, recipe.color.a),
        fmt::format(R"("smoothness": {})", recipe.smoothness),
        fmt::format(R"("metallic": {})", recipe.metallic),
        fmt::format(R"("emission": [{}, {}, {}])", recipe.emission.r, recipe.emission.g, recipe.emission.b),
        fmt::format(R"("tiling": [{}, {}])", recipe.tiling.x, recipe.tiling.y),
        fmt::format(R"("twoSided": {})", recipe.twoSided),
        fmt::format(R"("vertexColors": {})", recipe.vertexColors),
        fmt::format(R"("variation": {})", recipe.variation),
    };
    // Without a painter the JSON has no "baseMap" and no "normalMap", and the material is its
    // plain colour.
    if (recipe.painter) {
        // Painting is the costly step, 262144 calls at the default size, so both maps are taken
        // from this one canvas.
        const Canvas canvas(recipe.painter, recipe.texels.x, recipe.texels.y);
        const std::string baseMap = fmt::format("{}.png", recipe.name);
        canvas.WriteColors(folder / baseMap);
        // Only the bare file name is stored, since the maps lie in the same folder as the JSON.
        fields.push_back(fmt::format(R"("baseMap": "{}")", baseMap));
        // A normal map would say nothing for patterns that are flat or only tint, so they leave
        // the width at 0 and get neither the file nor the field.
        if (recipe.tileMetres > 0) {
            const std::string normalMap = fmt::format("{}_normale.png", recipe.name);
            canvas.WriteNormals(folder / normalMap, recipe.tileMetres);
            fields.push_back(fmt::format(R"("normalMap": "{}")", normalMap));
        }
    }
    // Comes last, so when a map cannot be written the exception leaves before any JSON names it.
    // The doubled braces print as single ones, and joining puts commas between the fields but none
    // after the last, which JSON would reject.
    WriteAsset(folder / fmt::format("{}.json", recipe.name), fmt::format("{{\n  {}\n}}\n", fmt::join(fields, ",\n  ")));
}

}  // namespace

void WriteMaterials(const std::filesystem::path& dataFolder) {
    // An exception from a recipe is not caught here; Generate in main.cpp reports failures and
    // returns 1.
    MakeEach(Recipes, [&](const Recipe& recipe) { WriteMaterial(dataFolder / "Materijali", recipe); });
}

}  // namespace mt::assets
