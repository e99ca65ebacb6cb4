/*
 * Paints planks, paper, tarpaulin and tyre rubber, each as a pure function from a point of the
 * unit square to a texel. A painter first measures distances to joints, folds or seams, then lays
 * a base colour and relief, and after that coats, shades and carves in order, so that later steps
 * cover earlier ones. The whole numbers passed last to the noise and dice calls are seeds, and
 * changing one rearranges that feature.
 */
#include "materials/painters.h"
#include "materials/pattern.h"

namespace mt::assets {
namespace {

/// 1 on the ink of a page of hurried handwriting.
float Handwriting(Vec2 uv) {
    constexpr int Lines = 17;
    constexpr float Margin = 0.11f;

    // Splits the page into 17 lines; the dice depend on the line alone, so its length and words
    // stay the same all along it.
    const Stripe line(uv.y, Lines);
    const Dice dice(0, line.index, 170);
    // The cube keeps most lines nearly full: a dice of 0.5 takes off only 0.06 of the width, one
    // of 1 takes off 0.5.
    const float lineEnd = 1 - Margin - 0.5f * dice[0] * dice[0] * dice[0];
    // Two lines stay blank at the top and two at the bottom, which leaves 13 written.
    if (line.index < 2 || line.index >= Lines - 2 || uv.x < Margin || uv.x > lineEnd) return 0;

    // Moving the sample with the height in the line slants the letters. The dice as second
    // coordinate gives each line its own stretch of noise.
    const Vec2 pen{uv.x - 0.012f * line.along, dice[1]};
    const float stroke = 0.5f + 0.26f * Noise(pen, {70, Lines}, 171);
    // Where this slower noise comes near zero the ink stops, which parts the words.
    const float inWord = Ramp(0.06f, 0.14f, std::abs(Noise(pen, {7, Lines}, 172)));
    return inWord * Ramp(0.15f, 0.04f, std::abs(line.along - stroke));
}

}  // namespace

Texel PaintPlanks(Vec2 uv) {
    constexpr Vec3 Heartwood{0.4f, 0.315f, 0.215f};
    constexpr Vec3 Weathered{0.38f, 0.365f, 0.32f};
    constexpr Vec3 Iron{0.17f, 0.13f, 0.11f};
    constexpr int Planks = 9;
    constexpr float NailInset = 0.028f;

    const Stripe plank(uv.y, Planks);
    const Dice dice(0, plank.index, 160);
    const Vec2 timber = uv + Vec2(dice[0], dice[1]);  // Each plank is cut from its own part of the tree.
    // Taken from the shifted coordinate, so the butt ends of neighbouring planks do not line up.
    const float toEnd = Stripe(timber.x, 1).toEdge;
    const float knot = Spots(timber, {7, 12}, 0.2f, 0.24f, 161);
    const float rings = glm::fract(70 * uv.y + 2.6f * Clouds(timber, {2, 9}, 2, 162, 0.3f) + 1.5f * knot);
    const float latewood = Ramp(0.3f, 0.85f, rings) * Ramp(1, 0.85f, rings);
    const float fibres = Clouds(timber, {6, 130}, 2, 163, 0.9f);

    Texel texel{.color = Heartwood, .height = 0.5f * latewood + 0.4f * fibres + 2 * dice[2]};
    texel.Coat(Weathered, 0.6f * dice[3] + 0.35f * Clouds(timber, {3, 12}, 4, 164));
    texel.Shade(0.24f * (dice[4] - 0.4f) - 0.17f * latewood + 0.09f * fibres - 0.35f * knot);
    texel.Carve(Ramp(0.8f, 1, Noise(timber, {4, 110}, 165)), 1.5f, 0.4f);
    // The factor 1.5 makes the gap at a plank's end narrower than the one along its side: it
    // starts at 0.0037 instead of 0.0055.
    texel.Carve(Ramp(0.0055f, 0.001f, std::min(plank.toEdge, toEnd * 1.5f)), 5, 0.65f);

    // Both distances are to the nearest edge, so this one point, a quarter of a plank in, yields a
    // pair of nails on either side of every butt end.
    const float toNail = std::hypot(toEnd - NailInset, plank.toEdge - 0.25f / Planks);
    texel.Coat(Iron, Ramp(0.0055f, 0.003f, toNail) + 0.3f * Ramp(0.016f, 0, toNail));
    return texel;
}

Texel PaintPaper(Vec2 uv) {
    constexpr Vec3 Cream{0.86f, 0.83f, 0.73f};
    constexpr Vec3 Foxing{0.62f, 0.5f, 0.32f};
    constexpr Vec3 Ink{0.17f, 0.19f, 0.32f};

    const float toEdge = std::min(Stripe(uv.x, 1).toEdge, Stripe(uv.y, 1).toEdge);
    const float toFold = std::min(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f));
    const float stains = Clouds(uv, 4, 5, 173, 0.7f);
    Texel texel{.color = Cream, .height = 2.5f * Mosaic(uv, 5, 174).toEdge};
    texel.Coat(Ink, 0.8f * Handwriting(uv));
    // Foxing goes on after the ink, so stains tint the writing too.
    texel.Coat(Foxing, 0.3f * Ramp(0.1f, 1, stains) + 0.4f * Ramp(0.07f + 0.04f * stains, -0.02f, toEdge));
    texel.Carve(Ramp(0.012f, 0, toFold), 0.8f, 0.12f);
    return texel;
}

Texel PaintTarpaulin(Vec2 uv) {
    constexpr Vec3 Olive{0.41f, 0.41f, 0.3f};
    constexpr Vec3 Bleached{0.54f, 0.52f, 0.42f};
    constexpr Vec3 Mildew{0.21f, 0.22f, 0.17f};

    const float threads = Noise(uv, {240, 40}, 180) + Noise(uv, {40, 240}, 181);
    const float folds = Clouds(Warp(uv, 3, 0.03f, 182), {7, 2}, 3, 183, 0.45f);
    Texel texel{.color = Olive, .height = 22 * folds + 0.5f * threads};
    texel.Coat(Bleached, 0.4f * Ramp(-0.2f, 1, folds));
    texel.Shade(0.055f * threads);
    texel.Coat(Mildew, 0.35f * Ramp(0.1f, 1, Clouds(uv, 5, 5, 184, 0.8f)) + 0.25f * Streaks(uv, 185));

    const float toSeam = Stripe(uv.x + 0.17f, 3).toEdge;
    // Odd stripes carry thread and even ones none: 64 stitches up the tile, in two rows 0.009 to
    // either side of the seam.
    const float stitch = Ramp(0.003f, 0.001f, std::abs(toSeam - 0.009f)) * (Stripe(uv.y, 128).index % 2);
    texel.Coat(Bleached, 0.7f * stitch);
    texel.Carve(Ramp(0.004f, 0, toSeam), 3, 0.3f);
    return texel;
}

Texel PaintTyre(Vec2 uv) {
    constexpr Vec3 Rubber{0.14f, 0.14f, 0.145f};
    constexpr Vec3 DriedMud{0.3f, 0.27f, 0.22f};

    // A wheel's side walls all take the middle of the tile, so the tread keeps a plain rib there.
    const float fromMiddle = std::abs(uv.y - 0.5f);
    // The offset of 0.25 puts the two grooves at v = 0.25 and v = 0.75.
    const float groove = Ramp(0.014f, 0.007f, Stripe(uv.y + 0.25f, 2).toEdge);
    const float sipe = Ramp(0.005f, 0.002f, Stripe(uv.x + 0.06f * fromMiddle, 32).toEdge);
    Texel texel{.color = Rubber};
    texel.Coat(DriedMud, 0.35f * Ramp(-0.2f, 1, Clouds(uv, {12, 3}, 4, 190, 0.7f)) * Ramp(0.02f, 0.3f, fromMiddle));
    // The larger of the two cuts counts, so a sipe that meets a groove does not deepen it.
    texel.Carve(std::max(groove, sipe * Ramp(0.06f, 0.1f, fromMiddle)), 7, 0.5f);
    return texel;
}

}  // namespace mt::assets
