// What shows in windows, glass doors and screens. Each multiplies the light that its pane gives off.

#include "materials/painters.h"
#include "materials/pattern.h"

namespace mt::assets {
namespace {

// Dark, slightly warm tone shared by whatever stands against the light: furniture, cords, plants
// and shelf boards.
constexpr Vec3 Silhouette{0.3f, 0.26f, 0.24f};

/// 1 inside the rectangle, with an edge `blur` wide.
float Inside(Vec2 at, Vec2 center, Vec2 half, float blur = 0.012f) {
    // Signed distance past the edge on both axes. The larger one decides, so a point counts as
    // inside only when it is within both spans.
    const Vec2 beyond = glm::abs(at - center) - half;
    return Ramp(blur, -blur, std::max(beyond.x, beyond.y));
}

/// A bare wall under a lamp.
Texel LampLit(Vec2 at, Vec2 lamp) {
    const float distance = Distance(at, lamp);
    // The terms add up to 1 at the lamp and fall to 0.56 from a distance of 0.95 on.
    return {.color = Vec3(0.56f + 0.36f * Ramp(0.95f, 0.05f, distance) + 0.08f * Ramp(0.2f, 0, distance))};
}

// Uses rolls 1 to 3 of the room's dice; PaintRooms spends 0, 4, 5 and 6 on other choices, so the
// features vary independently.
void AddFurniture(Texel& texel, Vec2 at, Dice dice) {
    const float side = dice[1] < 0.5f ? 0.1f : 0.9f;
    // Centred on the floor line, so the half height is the height that shows: 0.4 to 0.7 of the
    // pane.
    texel.Coat(Silhouette, 0.75f * Inside(at, {side, 0}, {0.2f, 0.4f + 0.3f * dice[2]}));
    // Hangs on the side away from the tall piece: side 0.1 gives x = 0.7, side 0.9 gives x = 0.3.
    texel.Coat(Silhouette, 0.45f * Inside(at, {1 - side + (side - 0.5f) * 0.5f, 0.52f}, {0.11f, 0.08f}));
    texel.Coat(Silhouette, 0.8f * Inside(at, {0.5f, 0}, {0.5f, 0.08f + 0.1f * dice[3]}));
}

void AddCeilingLamp(Texel& texel, Vec2 at, Vec2 lamp) {
    // The cord is centred on the top edge and reaches down to the lamp, whose disc is coated
    // afterwards and hides the cord's end.
    texel.Coat(Silhouette, Inside(at, {lamp.x, 1}, {0.006f, 1 - lamp.y}, 0.008f));
    texel.Coat(Vec3(1), Ramp(0.085f, 0.06f, Distance(at, lamp)));
}

// Covers all above `hem`, so a hem of 0 closes the blind over the whole pane.
void AddBlind(Texel& texel, Vec2 at, float hem) {
    const float slat = Ramp(0.15f, 0.6f, Stripe(at.y, 18).along);
    texel.Coat(Vec3{0.5f, 0.47f, 0.42f} + 0.3f * slat, Ramp(hem - 0.01f, hem + 0.01f, at.y));
}

void AddDrapes(Texel& texel, Vec2 at) {
    // Half the gap between the drapes: 0.06 at the top, widening to 0.32 from a quarter height
    // down.
    const float parting = 0.06f + 0.26f * Ramp(1, 0.25f, at.y);
    const float fromMiddle = std::abs(at.x - 0.5f);
    // The phase runs from 0 at the pane's side to 22 at the parting, about three and a half folds
    // at any height, so they squeeze together where the drape narrows.
    const float folds = std::sin(22 * (0.5f - fromMiddle) / (0.5f - parting));
    texel.Coat(Vec3{0.66f, 0.58f, 0.5f} + 0.09f * folds, 0.9f * Ramp(parting - 0.01f, parting + 0.01f, fromMiddle));
}

void AddPotPlant(Texel& texel, Vec2 at) {
    const float reach = Distance(at, {0.32f, 0.26f}) + 0.07f * Noise(at, 14, 201);
    // Taking the larger of crown and pot coats their overlap once instead of twice.
    texel.Coat(Silhouette * 0.8f, std::max(Ramp(0.16f, 0.14f, reach), Inside(at, {0.32f, 0}, {0.07f, 0.12f})));
}

/// A row of boxes, tins and bottles on each shelf, with a gap here and there.
void AddShelves(Texel& texel, Vec2 at, int shelves, int seed) {
    const Stripe shelf(at.y, shelves);
    // A random shift per shelf and 13, 16 or 19 slots keep boxes from lining up in columns. Stripe
    // wraps the index when the shift carries x past 1.
    const Stripe slot(at.x + Dice(0, shelf.index, seed)[0], 13 + 3 * (shelf.index % 3));
    const Dice dice(slot.index, shelf.index, seed + 1);
    texel.Shade(-0.3f * Ramp(0.6f, 1, shelf.along));
    if (dice[0] < 0.8f) {
        const Vec3 wrapper = Vec3{dice[1], dice[2], dice[3]} * 0.4f + 0.25f + 0.2f * dice[4];
        // Measured in fractions of a slot and a shelf, not of the pane. The box starts at the
        // shelf's bottom line, and the board coated last covers its foot.
        texel.Coat(wrapper, Inside({slot.along, shelf.along}, {0.5f, 0}, {0.39f, 0.35f + 0.35f * dice[5]}, 0.04f));
    }
    texel.Coat(Silhouette, Ramp(0.1f, 0.07f, shelf.along));
}

/// Darkens the rim, as the depth of the wall would.
void Recess(Texel& texel, Vec2 at) {
    texel.Shade(-0.3f * (1 - Inside(at, Vec2(0.5f), Vec2(0.48f), 0.05f)));
}

}  // namespace

Texel PaintRooms(Vec2 uv) {
    constexpr Vec3 Television{0.5f, 0.78f, 1};
    const Stripe column(uv.x, RoomsAcross), row(uv.y, RoomsAcross);
    const Vec2 at{column.along, row.along};
    const Dice dice(column.index, row.index, 200);
    const Vec2 lamp{0.3f + 0.4f * dice[0], 0.8f};

    Texel texel = LampLit(at, lamp);
    AddFurniture(texel, at, dice);
    if (dice[4] < 0.6f) AddCeilingLamp(texel, at, lamp);
    // Neighbours differ by 1 across and 2 up, so two adjoining rooms never get the same case.
    // Column 3 in row 1 gives 5 % 5 = 0, the drapes.
    switch ((column.index + 2 * row.index) % 5) {
        case 0: AddDrapes(texel, at); break;
        case 1: AddBlind(texel, at, 0.75f * dice[5]); break;
        case 2: AddPotPlant(texel, at); break;
        // Multiplying tints the lit wall while the furniture stays dark against it.
        case 3: texel.color *= Television * 0.85f; break;
        default: break;
    }
    // Squaring favours small values: a roll of 0.5 darkens by about 0.06, and the limit is 0.25.
    texel.Shade(-0.25f * dice[6] * dice[6]);
    Recess(texel, at);
    return texel;
}

Texel PaintShopDisplays(Vec2 uv) {
    const Stripe column(uv.x, DisplaysAcross), row(uv.y, DisplaysAcross);
    const Vec2 at{column.along, row.along};
    const int index = column.index + DisplaysAcross * row.index;

    // With x held at the lamp's own, the light changes only with height, as under a long tube.
    Texel texel = LampLit({0.5f, at.y}, {0.5f, 0.95f});
    texel.Shade(0.12f);
    // Stretches the lower 78% to 0..1 for the shelves. Seeds step by 2 because AddShelves also
    // uses seed + 1.
    if (at.y < 0.78f) AddShelves(texel, {at.x, at.y / 0.78f}, 3 + index % 2, 210 + 2 * index);
    texel.Coat(Vec3(1), Inside(at, {0.5f, 0.92f}, {0.36f, 0.012f}));
    if (index == 2) AddBlind(texel, at, 0.55f);
    Recess(texel, at);
    return texel;
}

Texel PaintGlassDoor(Vec2 uv) {
    constexpr Vec3 Frame{0.1f, 0.1f, 0.11f};
    // Folding x about the middle lets one handle and one frame rectangle serve both leaves.
    const Vec2 leaf{std::abs(uv.x - 0.5f) * 2, uv.y};  // From the middle of the pair toward a hinge.

    Texel texel = LampLit({uv.x, 1.3f * uv.y}, {0.5f, 1.2f});
    texel.Shade(-0.28f - 0.2f * Ramp(0.36f, 0.3f, uv.y));
    texel.Coat(Vec3(0.72f), 0.6f * Inside(uv, {0.5f, 0.58f}, {0.5f, 0.025f}, 0.004f));
    texel.Coat(Silhouette, Inside(uv, {0.27f, 0.7f}, {0.1f, 0.04f}, 0.004f));
    texel.Coat(Frame, Inside(leaf, {0.2f, 0.47f}, {0.022f, 0.09f}, 0.006f));
    // Coats everything outside the glass, leaving a rail of 0.125 at the bottom but 0.035 at the
    // top. It comes last to cover the ends of the band across the glass.
    texel.Coat(Frame, 1 - Inside(leaf, {0.5f, 0.545f}, {0.41f, 0.42f}, 0.006f));
    return texel;
}

Texel PaintScreen(Vec2 uv) {
    Texel texel{.color = Vec3(0.5f + 0.22f * Ramp(0.75f, 0, Distance(uv, {0.45f, 0.6f})))};
    texel.Shade(0.1f * Clouds(uv, {2, 5}, 2, 220) - 0.08f * (Stripe(uv.y, 64).index % 2));
    texel.Coat(Vec3(0.06f), 1 - Inside(uv, Vec2(0.5f), {0.475f, 0.46f}, 0.006f));
    return texel;
}

Texel PaintNightView(Vec2 uv) {
    constexpr Vec3 Zenith{0.13f, 0.14f, 0.26f};
    constexpr Vec3 Haze{0.3f, 0.2f, 0.22f};
    constexpr Vec3 Lamplight{0.85f, 0.62f, 0.3f};
    constexpr Vec3 Frame{0.42f, 0.39f, 0.34f};

    // Clouds shift the height at which the gradient is read, so the haze gets an uneven upper
    // edge.
    Texel texel{.color = Lerp(Haze, Zenith, Ramp(0.25f, 0.95f, uv.y + 0.15f * Clouds(uv, {2, 5}, 3, 230)))};
    // Five bays fit each block exactly, so no window straddles two buildings.
    const Stripe block(uv.x, 6), bay(uv.x, 30), storey(uv.y, 22);
    // Each block is 5 to 12 storeys tall, out of the 22 that fill the pane.
    if (storey.index < 5 + static_cast<int>(8 * Dice(block.index, 0, 231)[0])) {
        texel.color = Vec3{0.08f, 0.07f, 0.09f};
        const bool lit = Dice(bay.index, storey.index, 232)[0] < 0.16f;
        if (lit) texel.Coat(Lamplight, Inside({bay.along, storey.along}, Vec2(0.5f), Vec2(0.24f), 0.1f));
    }
    const Vec2 sash{std::abs(uv.x - 0.5f), uv.y};
    texel.Coat(Frame, 1 - Inside(sash, {0.24f, 0.5f}, {0.222f, 0.455f}, 0.004f));
    return texel;
}

}  // namespace mt::assets
