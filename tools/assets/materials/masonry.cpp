/*
 * Paints the walls, paving and roof tiles of the level. Cement, Gravel and Brickwork build base
 * layers, and the painters below them reveal one layer through another, then add soot, moss,
 * limescale or damp, and carve cracks and joints. The order matters, since a coat tints whatever
 * is there already and a reveal replaces both colour and height. Heights are in millimetres and
 * may be negative, for layers that lie below the surface.
 */
#include "materials/painters.h"
#include "materials/pattern.h"

namespace mt::assets {
namespace {

constexpr Vec3 Soot{0.16f, 0.15f, 0.14f};
constexpr Vec3 Moss{0.25f, 0.29f, 0.17f};
constexpr Vec3 Limescale{0.7f, 0.69f, 0.65f};
constexpr Vec3 Mortar{0.5f, 0.47f, 0.43f};

/// Cement with its sand, its blowholes and the mottling of uneven curing.
Texel Cement(Vec2 uv, Vec3 color, int seed) {
    // Uses three seeds, from `seed` to `seed + 2`, so callers start the next layer at least three
    // further on: 1 here and 4 for the gravel in PaintConcrete.
    const float mottling = Clouds(uv, 7, 5, seed, 0.8f);
    const float sand = Clouds(uv, 150, 2, seed + 1, 0.9f);
    Texel texel{.color = color, .height = 1.6f * mottling + 1.1f * sand};
    texel.Shade(0.065f * mottling + 0.055f * sand);
    texel.Carve(Spots(uv, 70, 0.16f, 0.22f, seed + 2), 3, 0.32f);
    return texel;
}

/// The gravel that shows where the cement's skin has worn away.
Texel Gravel(Vec2 uv, Vec3 color, int seed) {
    const Cell stone = Mosaic(uv, 190, seed);
    const float crown = Ramp(0, 0.3f, stone.toEdge);
    // Runs from -4 mm between the stones to -1 mm on their crowns, so worn patches lie lower than
    // the skin around them.
    Texel texel{.color = color, .height = 3 * crown - 4};
    // Squaring the dice leaves most stones dull and a few bright: 0.5 adds 0.125 on the crown, 1
    // adds 0.5.
    texel.Shade(crown * (0.5f * stone.dice[0] * stone.dice[0] + 0.05f) - 0.17f);
    return texel;
}

/// A new wall in running bond.
Texel Brickwork(Vec2 uv) {
    constexpr Grid Bricks{9, 28};
    constexpr float HalfJoint = 0.0028f;
    constexpr Vec3 Underfired{0.58f, 0.37f, 0.27f};
    constexpr Vec3 WellFired{0.46f, 0.26f, 0.2f};
    constexpr Vec3 Burnt{0.29f, 0.2f, 0.18f};

    const Stripe course(uv.y, Bricks.y);
    // Every other course moves by half a brick, and each by a little more of its own. The number
    // of courses must stay even, or the bond would break where the tile repeats.
    const float shift = 0.5f * (course.index % 2) + 0.14f * Dice(0, course.index, 30)[0];
    // The shift is counted in bricks; dividing by 9 turns it into a part of the tile.
    const Stripe place(uv.x + shift / Bricks.x, Bricks.x);
    const Dice brick(place.index, course.index, 31);
    const float pitting = Clouds(uv, 70, 3, 32, 0.8f);
    const float chipping = Ramp(0.1f, 1, Clouds(uv, 36, 2, 33));
    // Pitting and chipping alter the distance itself rather than the colour, so that the brick's
    // outline turns ragged where the mortar begins.
    const float toEdge = std::min(course.toEdge, place.toEdge) - HalfJoint * (0.2f * pitting + 1.3f * chipping);

    Texel face{.color = Lerp(WellFired, Underfired, brick[0] * brick[0]), .height = 1.1f * pitting};
    // Sets each brick forward by up to 3 mm and tilts it along its length: a third dice of 1 gives
    // -1 mm at one end and +1 mm at the other.
    face.height += 3 * brick[1] + 4 * (brick[2] - 0.5f) * (place.along - 0.5f);
    face.Coat(Burnt, Ramp(0.68f, 1.1f, brick[3]) + 0.3f * Noise(uv, 22, 34));
    face.Shade(0.09f * pitting);

    // The mortar lies about 5 mm back, and the face is then revealed over it wherever the point is
    // far enough from the joint.
    Texel texel{.color = Mortar, .height = pitting - 5};
    texel.Shade(0.12f * pitting - 0.4f * Ramp(-0.4f, 0.7f, Noise(uv, 7, 35)));
    texel.Reveal(face, Ramp(HalfJoint * 0.55f, HalfJoint * 1.35f, toEdge));
    // Darkens a thin line where brick and mortar meet, strongest at exactly HalfJoint.
    texel.Shade(-0.2f * Ramp(HalfJoint, 0, std::abs(toEdge - HalfJoint)));
    return texel;
}

}  // namespace

Texel PaintConcrete(Vec2 uv) {
    constexpr Vec3 Grey{0.455f, 0.45f, 0.42f};
    Texel texel = Cement(uv, Grey, 1);
    // The gravel never shows wholly: at 0.8 a fifth of the cement's colour and height remains.
    texel.Reveal(Gravel(uv, Grey, 4), 0.8f * Ramp(0.35f, 0.75f, Clouds(uv, 8, 4, 5, 0.7f)));
    texel.Coat(Soot, 0.15f * Ramp(0.1f, 0.9f, Clouds(uv, 6, 5, 6, 0.75f)));
    texel.Carve(Cracks(uv, 5, 0.012f, 7), 5, 0.42f);

    // The joints between slabs: a regular grid gives the eye an honest reason for the repeat.
    const float toJoint = std::min(Stripe(uv.x + 0.25f, 2).toEdge, Stripe(uv.y + 0.25f, 2).toEdge);
    // The same noise widens both the moss and the cut, so the growth follows the ragged joint. The
    // moss goes on first and the carving then darkens it inside the gap.
    const float dirt = Clouds(uv, 24, 3, 8);
    texel.Coat(Moss, 0.2f * Ramp(0.014f + 0.012f * dirt, -0.002f, toJoint));
    texel.Carve(Ramp(0.0032f + 0.001f * dirt, 0.0005f, toJoint), 7, 0.36f);
    return texel;
}

Texel PaintDarkConcrete(Vec2 uv) {
    constexpr Vec3 Grey{0.335f, 0.335f, 0.325f};
    Texel texel = Cement(uv, Grey, 10);
    texel.Reveal(Gravel(uv, Grey, 13), Ramp(0.25f, 0.7f, Clouds(uv, 9, 4, 14, 0.7f)));
    texel.Coat(Soot, 0.3f * Ramp(0, 0.9f, Clouds(uv, 7, 5, 15, 0.75f)));
    texel.Coat(Limescale, 0.1f * Ramp(0.35f, 1, Clouds(uv, 11, 4, 16, 0.8f)));
    texel.Coat(Soot, 0.35f * Spots(Warp(uv, 30, 0.008f, 17), 13, 0.2f, 0.3f, 17));
    texel.Carve(Cracks(uv, 9, 0.017f, 18), 5, 0.36f);
    return texel;
}

Texel PaintBrick(Vec2 uv) {
    Texel texel = Brickwork(uv);
    texel.Coat(Limescale, 0.22f * Ramp(0.3f, 1.1f, Clouds(uv, 6, 5, 36, 0.8f)));
    texel.Coat(Soot, 0.38f * Streaks(uv, 37));
    return texel;
}

Texel PaintPlaster(Vec2 uv) {
    constexpr Vec3 Limewash{0.6f, 0.58f, 0.49f};
    constexpr Vec3 OlderCoat{0.565f, 0.545f, 0.47f};
    constexpr Vec3 Damp{0.36f, 0.34f, 0.27f};

    const float trowel = Clouds(uv, 12, 3, 40);
    const float grain = Clouds(uv, 140, 2, 41, 0.9f);
    Texel texel{.color = Limewash, .height = 2.5f * trowel + 0.8f * grain};
    texel.Shade(0.025f * trowel + 0.03f * grain);

    // Decay goes in layers: first the limewash flakes off, then the plaster crumbles to its coarse ground.
    const float decay = Clouds(uv, {7, 8}, 6, 42, 0.68f);
    // Both layers read one `decay` value, so crumbled ground, from 0.66, always lies within flaked
    // limewash, from 0.25. The older coat sits 3 mm below the surface at that point, while the
    // ground has a level of its own near -8 mm.
    texel.Reveal({.color = OlderCoat * (1 + 0.07f * grain), .height = texel.height - 3}, Ramp(0.25f, 0.3f, decay));
    texel.Reveal({.color = Mortar * (1.04f + 0.14f * grain), .height = 2 * grain - 8}, Ramp(0.66f, 0.71f, decay));
    // Damp comes after both reveals and so stains whichever layer is on show.
    texel.Coat(Damp, 0.26f * Streaks(uv, 43) + 0.13f * Ramp(-0.2f, 1, Clouds(uv, 5, 5, 44, 0.75f)));
    texel.Carve(Cracks(uv, 6, 0.011f, 45), 3, 0.3f);
    return texel;
}

Texel PaintAsphalt(Vec2 uv) {
    constexpr Vec3 Bitumen{0.27f, 0.27f, 0.28f};
    constexpr Vec3 Dust{0.4f, 0.385f, 0.36f};

    const float chippings = Clouds(uv, 170, 2, 50, 1);
    const float wear = Clouds(uv, 8, 4, 51, 0.8f);
    Texel texel{.color = Bitumen, .height = 2 * chippings + 2 * wear};
    texel.Shade(0.13f * chippings + 0.045f * wear);
    texel.Coat(Dust, 0.2f * Ramp(0, 1, wear) + 0.7f * Spots(uv, 150, 0.16f, 0.4f, 52));
    texel.Coat(Soot, 0.35f * Spots(Warp(uv, 40, 0.006f, 53), 15, 0.14f, 0.3f, 53));

    const float crazed = Ramp(0.1f, 0.6f, Noise(uv, 6, 54));
    // Fine crazing counts only where slow noise allows it. The larger value is carved, so a fine
    // crack that crosses a wide one adds no depth.
    texel.Carve(std::max(Cracks(uv, 6, 0.014f, 55), crazed * Cracks(uv, 26, 0.06f, 56)), 7, 0.42f);
    return texel;
}

Texel PaintRoofTiles(Vec2 uv) {
    const Stripe course(uv.x, 8);
    // A shift of 0.05 is half of one tile's tenth, so joints alternate from course to course;
    // eight courses keep that going across the repeat.
    const Stripe tile(uv.y + 0.05f * static_cast<float>(course.index % 2), 10);
    // Grey only, as the game supplies the colour: from 0.44 at the low edge of a course up to 0.7
    // at its high edge, in the middle of a tile.
    Texel texel{.color = Vec3(0.44f + 0.16f * course.along + 0.1f * std::sin(Pi * tile.along))};
    texel.Shade(0.3f * (Dice(course.index, tile.index, 90)[0] - 0.5f) + 0.12f * Clouds(uv, 4, 4, 91));
    texel.Shade(-0.5f * Ramp(0.012f, 0.002f, std::min(course.toEdge, 2 * tile.toEdge)));
    return texel;
}

}  // namespace mt::assets
