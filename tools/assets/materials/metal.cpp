/*
 * Paints rust, corrugated sheet, painted steel and wire fence. PaintRust serves twice: as a
 * material of its own and as the layer that PaintedSteel reveals where its paint has failed. The
 * two painted steels differ only in colour, soundness and seed. On the corrugated sheet, ribs,
 * sheets, rails and bolts are separate stripe patterns over the same tile, so their counts have to
 * fit together.
 */
#include "materials/painters.h"
#include "materials/pattern.h"

namespace mt::assets {
namespace {

constexpr Vec3 RustStain{0.43f, 0.26f, 0.15f};
constexpr Vec3 BareSteel{0.48f, 0.48f, 0.49f};

/// 1 on short straight scratches that run every way.
float Scratches(Vec2 uv, Grid grid, float width, int seed) {
    // Where scratches cross, the deepest one counts; a sum would leave bright knots.
    float deepest = 0;
    ForScattered(uv, grid, seed, [&](Vec2 offset, Dice dice) {
        const Vec2 along = Normalized(Vec2(dice[0] - 0.5f, dice[1] - 0.5f));
        // The cross product with a unit vector is the distance from the scratch's line.
        const float across = std::abs(offset.x * along.y - offset.y * along.x);
        // Strength, width and length each scale the mark. The 0.01 keeps the length above zero
        // when the dice gives 0.
        deepest = std::max(deepest, dice[2] * Ramp(width, 0, across) * Ramp(dice[3] + 0.01f, 0, Length(offset)));
    });
    return deepest;
}

/// Paint that blisters and gives way to rust; the lower `soundness`, the more of it has gone.
Texel PaintedSteel(Vec2 uv, Vec3 paint, float soundness, int seed) {
    const float fading = Clouds(uv, 5, 5, seed, 0.7f);
    // Above zero the paint has gone. A soundness of 0.85 leaves rust only at the peaks of the
    // noise, while 0.6 lets far more through.
    const float corrosion = Clouds(uv, 9, 5, seed + 1, 0.75f) - soundness;
    Texel texel{.color = paint, .height = 0.5f * fading + 0.5f * Ramp(-0.25f, 0, corrosion)};
    texel.Shade(0.07f * fading - 0.25f * Streaks(uv, seed + 2));
    texel.Coat(BareSteel, 0.45f * Scratches(uv, 11, 0.028f, seed + 3));
    // Starts at -0.45, well before the paint fails, so each rust patch has a stained rim.
    texel.Coat(RustStain * 0.7f, 0.4f * Ramp(-0.45f, 0.05f, corrosion));
    // PaintRust is a costly call and would be revealed by nothing here, so sound paint skips it.
    if (corrosion > 0) {
        Texel rust = PaintRust(uv);
        rust.Shade(-0.2f);
        texel.Reveal(rust, Ramp(0, 0.07f, corrosion));
    }
    return texel;
}

}  // namespace

Texel PaintRust(Vec2 uv) {
    constexpr Vec3 Old{0.3f, 0.19f, 0.145f};
    constexpr Vec3 Brown{0.41f, 0.26f, 0.18f};
    constexpr Vec3 Fresh{0.55f, 0.34f, 0.19f};
    constexpr Vec3 LastPaint{0.36f, 0.39f, 0.37f};

    const float age = Clouds(uv, 6, 6, 60, 0.8f);
    const float grit = Clouds(uv, 120, 2, 61, 0.9f);
    const float scale = Ramp(0.15f, 0.25f, Clouds(uv, 20, 4, 62, 0.7f));
    Texel texel{.color = Lerp(Brown, Old, Ramp(-0.5f, 0.9f, age)), .height = 0.7f * grit + 1.2f * scale};
    // The first term grows as `age` falls, so fresh rust shows where the old is thin, and less so
    // on scale.
    texel.Coat(Fresh, 0.5f * Ramp(-0.1f, -1, age) * (1 - 0.6f * scale) + 0.35f * Streaks(uv, 63));
    texel.Shade(0.1f * grit - 0.07f * scale);
    texel.Carve(Spots(uv, 64, 0.3f, 0.3f, 64), 1.5f, 0.25f);
    texel.Reveal({.color = LastPaint, .height = 2}, 0.7f * Ramp(0.72f, 0.8f, Clouds(uv, 8, 5, 65, 0.78f)));
    return texel;
}

Texel PaintCorrugatedSheet(Vec2 uv) {
    constexpr Vec3 Zinc{0.45f, 0.48f, 0.48f};
    constexpr int Ribs = 24;
    constexpr int Sheets = 3;
    constexpr int Rails = 2;

    const Stripe sheet(uv.x, Sheets);
    const Stripe rail(uv.y + 0.1f, Rails);
    // A whole number of waves fits the tile, so its edges meet. The minus puts a valley at u = 0
    // and the first crest at 1/48.
    const float rib = -std::cos(uv.x * Ribs * 2 * Pi);
    Texel texel{.color = Zinc, .height = 11 * rib + 4 * Noise(uv, 7, 70)};
    texel.Shade(0.07f * rib + 0.14f * (Dice(sheet.index, 0, 71)[0] - 0.5f) + 0.05f * Clouds(uv, 20, 4, 72, 0.8f));
    texel.Shade(-0.3f * Streaks(uv, 73));
    texel.Carve(Ramp(0.004f, 0.001f, sheet.toEdge), 4, 0.45f);

    // Bolts hold every other rib to the rails behind, and each bleeds rust down the sheet.
    constexpr int Bolts = Ribs / 2;
    // Twelve stripes, moved by half a rib, have their middles at 1/48, 5/48 and so on, which are
    // crests. An odd number of ribs would break this.
    const Stripe bolt(uv.x + 0.5f / Ribs, Bolts);
    // Dividing by the count turns a part of a stripe back into a part of the tile, the unit of
    // `rail.toEdge` below.
    const float fromBolt = std::abs(bolt.along - 0.5f) / Bolts;
    const float ragged = Clouds(uv, {60, 12}, 3, 74);
    const float runLength = 0.1f + 0.8f * Dice(bolt.index, rail.index, 75)[0];
    // `along` grows upward, so the streak is strongest just beneath a rail and fades downward. A
    // dice of 0.5 makes it half the gap between rails long.
    const float run = Ramp(0.011f + 0.005f * ragged, 0, fromBolt) * Ramp(1 - runLength, 1, rail.along);
    const float bloom = Ramp(0.2f, 1.3f, Clouds(uv, {12, 5}, 5, 76, 0.75f) + 0.45f * Ramp(0.05f, 0, rail.toEdge));
    texel.Coat(RustStain * (1 + 0.2f * ragged), 0.6f * run + 0.45f * bloom);
    texel.Reveal({.color = RustStain * 0.55f, .height = texel.height + 6},
                 Ramp(0.0055f, 0.003f, std::hypot(fromBolt, rail.toEdge)));
    return texel;
}

Texel PaintDarkSteel(Vec2 uv) {
    return PaintedSteel(uv, {0.235f, 0.25f, 0.265f}, 0.85f, 80);
}

Texel PaintRedSteel(Vec2 uv) {
    return PaintedSteel(uv, {0.53f, 0.17f, 0.14f}, 0.6f, 90);
}

Texel PaintWireFence(Vec2 uv) {
    constexpr int Diamonds = 4;
    constexpr float WireRadius = 0.017f;

    // Two sets of diagonals cross into diamonds. Whole counts make both sets meet at the tile's
    // edges.
    const float toWire = std::min(Stripe(uv.x + uv.y, Diamonds).toEdge, Stripe(uv.x - uv.y, Diamonds).toEdge);
    // Opaque within 0.0102 of a wire's middle and clear beyond 0.0238; the soft band between them
    // smooths the edge.
    Texel texel{.color = BareSteel, .alpha = Ramp(WireRadius * 1.4f, WireRadius * 0.6f, toWire)};
    texel.Coat(RustStain, Ramp(-0.2f, 0.8f, Clouds(uv, 3, 3, 100)));
    return texel;
}

}  // namespace mt::assets
