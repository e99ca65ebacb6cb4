/*
 * Paints ground, rock, bark and foliage, and the grey patterns made from them. Strew and
 * StrewPebbles lay scattered things over a texel that already holds the soil, and the painters
 * call them layer by layer from the bottom up. Greyed strips the colour from a finished texel, so
 * that the grey variants keep the shapes of the coloured ones. Broad swells of the ground are
 * added to the height after strewing, since a leaf or blade replaces the height beneath it.
 */
#include "materials/painters.h"
#include "materials/pattern.h"

namespace mt::assets {
namespace {

/// A layer of blades or leaves, one to a grid cell, lying every way. Sizes are in cells.
struct Foliage {
    // More cells mean smaller leaves, because the two half sizes below are measured in cells.
    Grid grid;
    float halfLength;
    float halfWidth;
    Vec3 green;
    Vec3 withered;
    // From 0 for none to 1 for all; the remaining leaves still get a slight tint.
    float witheredShare;
    float height;  ///< Millimetres.
};

// Lays one layer over `texel`. Each leaf that reaches this point covers what was there, whatever
// its height, so call it for the lowest layer first.
void Strew(Texel& texel, Vec2 uv, const Foliage& foliage, int seed) {
    ForScattered(uv, foliage.grid, seed, [&](Vec2 offset, Dice dice) {
        // A cheap test before the square root. It cuts nothing off as long as a leaf is no wider
        // than it is long.
        if (LengthSquared(offset) > foliage.halfLength * foliage.halfLength) return;
        const Vec2 stem = Normalized(Vec2(dice[0] - 0.5f, dice[1] - 0.5f));
        const float along = Dot(offset, stem) / foliage.halfLength;
        const float across = std::abs(offset.x * stem.y - offset.y * stem.x) / foliage.halfWidth;
        // The outline is a parabola on either side of the stem: full width at the middle, three
        // quarters of it halfway to a tip, and a point at both ends.
        const float cover = Ramp(0, 0.35f, 1 - along * along - across);
        if (cover == 0) return;

        Texel leaf{.color = foliage.green, .height = foliage.height * (1 + 0.35f * along + 0.15f * across)};
        // With a share of 0.07 a dice of 0.05 gives a leaf that is 0.8 withered, while one of 0.4
        // gives a tint of 0.1.
        leaf.Coat(foliage.withered, dice[2] < foliage.witheredShare ? 0.8f : 0.25f * dice[2]);
        leaf.Shade(0.36f * (dice[3] - 0.5f) + 0.16f * along);
        texel.Reveal(leaf, cover);
    });
}

void StrewPebbles(Texel& texel, Vec2 uv, Grid grid, float share, float millimetres, int seed) {
    constexpr Vec3 Limestone{0.5f, 0.47f, 0.42f};
    const Cell cell = Mosaic(uv, grid, seed);
    // The dice belong to the cell, so it is empty as a whole: a share of 0.2 leaves about four
    // cells in five without a pebble.
    if (cell.dice[0] > share) return;
    // 1 at the pebble's rim. The radius runs from 0.16 to 0.42 with the dice.
    const float reach = cell.toCentre / (0.16f + 0.26f * cell.dice[1]);
    // The second factor fades the pebble out near its cell's border, where it would otherwise be
    // cut off in a straight line.
    const float inside = Ramp(1, 0.7f, reach) * Ramp(0.02f, 0.12f, cell.toEdge);
    // A shadow on the ground that reaches half a radius past the rim. It must come before the
    // reveal, or it would darken the pebble as well.
    texel.Shade(-0.2f * Ramp(1.5f, 0.9f, reach));
    // A dome on the ground's own height: 16 mm gives 19.2 at the centre and 3.2 at the rim.
    texel.Reveal({.color = Limestone * (0.68f + 0.4f * cell.dice[2]),
                  .height = texel.height + millimetres * (1.2f - reach * reach)},
                 inside);
}

/// Keeps the light and dark alone, and makes a brightness of `usual` mid grey.
Texel Greyed(Texel texel, float usual) {
    // The weights add up to 1, so a grey keeps its brightness before scaling. With `usual` at
    // 0.25, a brightness of 0.25 becomes 0.5 and one of 0.3 becomes 0.6.
    texel.color = Vec3(0.5f * Dot(texel.color, Vec3{0.3f, 0.6f, 0.1f}) / usual);
    return texel;
}

}  // namespace

Texel PaintEarth(Vec2 uv) {
    constexpr Vec3 Mud{0.3f, 0.24f, 0.18f};
    constexpr Vec3 Clay{0.42f, 0.345f, 0.255f};

    const float lumps = Clouds(uv, 9, 6, 110, 0.75f);
    const float crumbs = Clouds(uv, 130, 2, 111, 0.9f);
    Texel texel{.color = Lerp(Mud, Clay, Ramp(-1.2f, 1.2f, lumps)), .height = 9 * lumps + 2 * crumbs};
    texel.Shade(0.09f * crumbs);
    StrewPebbles(texel, uv, 110, 0.2f, 6, 112);
    // Fewer but larger stones than in the line above; the warp bends their outlines out of round.
    StrewPebbles(texel, Warp(uv, 50, 0.002f, 113), 40, 0.12f, 16, 113);
    return texel;
}

Texel PaintGrass(Vec2 uv) {
    constexpr Vec3 Soil{0.2f, 0.185f, 0.125f};
    constexpr Vec3 Green{0.285f, 0.345f, 0.195f};
    constexpr Vec3 Straw{0.46f, 0.43f, 0.26f};
    constexpr int Layers = 4;

    const float tufts = Clouds(uv, 22, 3, 120, 0.8f);
    const float dryness = Ramp(-0.7f, 1.1f, Clouds(uv, 9, 3, 121, 0.9f));
    Texel texel{.color = Soil * (1 + 0.25f * Noise(uv, 200, 122))};
    // Each layer up has fewer, larger and slimmer blades in a lighter tone: the grid goes from 130
    // to 88 and the light from 0.76 to 1.06. The layers take seeds 123 to 126.
    for (int layer = 0; layer < Layers; ++layer) {
        const float light = 0.76f + 0.1f * layer;
        Strew(texel, uv,
              {.grid = 130 - 14 * layer,
               .halfLength = 0.95f,
               .halfWidth = 0.25f - 0.03f * layer,
               .green = Green * light,
               .withered = Straw * light,
               .witheredShare = 0.4f * dryness,
               .height = 4.0f * (layer + 1)},
              123 + layer);
    }
    texel.Shade(0.11f * tufts);
    texel.height += 14 * tufts;
    return texel;
}

Texel PaintRock(Vec2 uv) {
    constexpr Vec3 Limestone{0.48f, 0.475f, 0.455f};
    constexpr Vec3 Ochre{0.47f, 0.41f, 0.32f};
    constexpr Vec3 Lichen{0.58f, 0.6f, 0.48f};
    constexpr Vec3 Moss{0.23f, 0.28f, 0.15f};

    // Blocks, bedding and ochre all use the folded point, so they bend together like one mass of
    // stone.
    const Vec2 folded = Warp(uv, 6, 0.022f, 130);
    const Cell block = Mosaic(folded, {4, 7}, 131);
    const float bedding = Clouds(folded, {3, 22}, 3, 132, 0.7f);
    const float rough = Clouds(uv, 10, 6, 133, 0.9f);
    const float fissure = Ramp(0.035f, 0, block.toEdge + 0.012f * rough) * Ramp(-0.5f, 0.4f, Noise(uv, 5, 134));

    Texel texel{.color = Limestone, .height = 4 * rough + 5 * bedding};
    // Each block stands out by its own amount, up to 22 mm, and slopes down to nothing at its
    // edge, so neighbours meet without a step.
    texel.height += 22 * block.dice[0] * Ramp(0, 0.25f, block.toEdge);
    texel.Coat(Ochre, 0.6f * Ramp(0, 1, Clouds(folded, {4, 8}, 3, 135)));
    texel.Shade(0.16f * rough + 0.07f * bedding + 0.08f * (block.dice[1] - 0.5f));
    texel.Coat(Lichen, 0.5f * Ramp(0.62f, 0.78f, Clouds(uv, 14, 4, 136, 0.8f)));
    texel.Coat(Moss, 0.4f * Ramp(0.1f, 1.1f, Clouds(uv, 8, 5, 137, 0.8f) + 0.5f * fissure));
    // Carved last, so the moss that gathers in a fissure is darkened along with the stone.
    texel.Carve(fissure, 10, 0.33f);
    return texel;
}

Texel PaintBark(Vec2 uv) {
    constexpr Vec3 Furrow{0.16f, 0.125f, 0.1f};
    constexpr Vec3 Ridge{0.39f, 0.33f, 0.27f};
    constexpr Vec3 Algae{0.29f, 0.34f, 0.22f};

    const Cell plate = Mosaic(Warp(uv, {10, 12}, 0.009f, 140), {20, 5}, 141);
    const float fibres = Clouds(uv, {70, 16}, 3, 142, 0.8f);
    // Fibres shift the distance to the plate's edge, which frays the border between furrow and
    // ridge.
    const float raised = Ramp(-0.02f, 0.24f, plate.toEdge + 0.03f * fibres);
    Texel texel{.color = Lerp(Furrow, Ridge, raised), .height = 11 * raised + 2 * fibres};
    texel.Shade(0.15f * fibres + 0.2f * (plate.dice[0] - 0.5f));
    // Multiplying by `raised` keeps algae on the ridges and out of the furrows.
    texel.Coat(Algae, 0.5f * raised * Ramp(0.1f, 0.9f, Clouds(uv, 4, 4, 143, 0.7f)));
    return texel;
}

Texel PaintLeaves(Vec2 uv) {
    constexpr Vec3 Depths{0.08f, 0.115f, 0.07f};
    constexpr Vec3 Green{0.24f, 0.36f, 0.17f};
    constexpr Vec3 Autumn{0.45f, 0.41f, 0.17f};
    constexpr int Layers = 5;

    const float boughs = Clouds(uv, 5, 2, 150);
    Texel texel{.color = Depths};
    // Five layers, with seeds 151 to 155. The lowest is the darkest, at 0.55, and the top one
    // reaches 1.03, which gives the crown its depth.
    for (int layer = 0; layer < Layers; ++layer) {
        const float light = 0.55f + 0.12f * layer;
        Strew(texel, uv,
              {.grid = 26 - 2 * layer,
               .halfLength = 0.62f,
               .halfWidth = 0.33f,
               .green = Green * light,
               .withered = Autumn * light,
               .witheredShare = 0.07f,
               .height = 6.0f * (layer + 1)},
              151 + layer);
    }
    texel.Shade(0.2f * boughs);
    texel.height += 45 * boughs;
    return texel;
}

Texel PaintGreyLeaves(Vec2 uv) {
    // 0.25 is the brightness that is to come out as mid grey. If the colours in PaintLeaves
    // change, this has to follow, or the pattern will lighten or darken what it is laid over.
    return Greyed(PaintLeaves(uv), 0.25f);
}

Texel PaintNeedles(Vec2 uv) {
    // Rows of drooping sprays, each lighter toward its ragged tip.
    const float sprays = Clouds(uv, {26, 3}, 2, 156, 0.7f);
    // The noise shifts the rows up and down, which makes the tips ragged. Brightness falls from
    // 0.7 at the bottom of a row to 0.3 at its top.
    const Stripe row(uv.y + 0.11f * sprays, 4);
    Texel texel{.color = Vec3(Lerp(0.7f, 0.3f, row.along))};
    texel.Shade(0.32f * Clouds(uv, {70, 12}, 2, 157, 0.8f));
    return texel;
}

Texel PaintGreyBark(Vec2 uv) {
    return Greyed(PaintBark(uv), 0.25f);
}

Texel PaintGroundGrain(Vec2 uv) {
    constexpr Vec2 TowardLight{0.002f, 0.003f};
    // Kept as a function because the shading below needs the same noise at two points.
    const auto lumps = [](Vec2 at) { return Clouds(at, 12, 4, 115, 0.7f); };

    Texel texel = Greyed(PaintGrass(uv), 0.29f);
    // The difference between two near points stands for the slope: ground that falls toward the
    // light brightens, ground that rises darkens. This paints the relief into the colour, as the
    // recipe asks for no normal map.
    texel.Shade(0.3f * lumps(uv) + 0.9f * (lumps(uv) - lumps(uv + TowardLight)));
    // Pebbles come after the greying and so keep their faint warm tint. Their height of 0 mm does
    // not matter, since only the colours are written.
    StrewPebbles(texel, uv, 46, 0.1f, 0, 116);
    texel.Coat(Vec3(0.85f), 0.7f * Spots(uv, 60, 0.12f, 0.22f, 117));
    return texel;
}

}  // namespace mt::assets
