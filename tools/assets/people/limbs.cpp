// Arms, hands, legs and shoes. Each is built on the right side and mirrored.
#include "people/figure.h"

namespace mt::assets::people {
namespace {

constexpr float TuckedFrom = 0.16f;  ///< Boots taller than this go over the trousers.

// Pulls the outline in on all sides; the back lies at negative z, hence the plus. A negative
// amount widens it. Height, key and x are kept.
Ring Shrunk(Ring ring, float by) {
    ring.halfWidth -= by;
    ring.front -= by;
    ring.back += by;
    return ring;
}

void AddSleeve(Figure& figure) {
    const float length = figure.look.jacket.sleeve;
    // The arm hangs down from a shoulder at y = 0, so the cuff lies at -length.
    Profile sleeve = figure.arm.Above(-length);
    sleeve.rings.front().key = true;
    // A second ring at the same height, 14 mm smaller, turns the cuff inward and gives its edge a
    // visible thickness. It is a copy of the first ring and so a key ring too, as the flag is set
    // before.
    sleeve.rings.insert(sleeve.rings.begin(), Shrunk(sleeve.rings.front(), 0.014f));
    const auto paint = [sleeve, length](const Spot& spot) {
        // Distance from the shoulder, read back from the profile by v, so that cuff and seams keep
        // their place however OnArm poses the sleeve.
        const float drop = -sleeve.Along(spot.v).y;
        const float cuff = 1 - 0.22f * Ramp(length - 0.045f, length - 0.04f, drop);
        // Darkens the side toward the body, by up to a quarter near the armpit and not at all
        // beyond 0.35 down the arm.
        const float inner = 1 - 0.25f * Glow(Bearing(spot.u), -90, 45) * Ramp(0.35f, 0.1f, drop);
        return Rgb(Fabric(spot.position) * Creases(spot.position, 1.14f, 0.08f) * Creases(spot.position, 0.97f, 0.04f) *
                   Seam(drop, length - 0.045f) * Seam(drop, 0.035f) * cuff * inner);
    };
    figure.Add({.shape = figure.OnArm(Loft(sleeve, {9, 4})),
                .skin = figure.armSkin,
                .paint = paint,
                .dye = Dye::Cloth,
                .texels = {96, 192},
                .paired = true});
}

/// Hands are modelled from the wrist down, the palm toward -x and the thumb in front.
void AddHandPart(Figure& figure, Shape shape, Painter paint) {
    // Hands follow the limb factor by 70 percent: limbs of 1.1 give 1.07. Scaling comes before the
    // shift, so the wrist stays in place at any size.
    const float size = glm::mix(1.0f, figure.look.physique.limbs, 0.7f);
    const auto toWrist = [size](Vec3 point) { return point * size - Vec3(0, WristDrop, 0); };
    figure.Add({.shape = figure.OnArm(Moved(std::move(shape), toWrist)),
                .skin = figure.armSkin,
                .paint = std::move(paint),
                .paired = true});
}

void AddHand(Figure& figure) {
    const Rgb skin = figure.look.face.skin * Rgb(0.97f, 0.94f, 0.93f);
    // Without gloves the covering is the skin itself, and the border painted on the fingers
    // vanishes.
    const Rgb covering = figure.look.gear.gloves.value_or(skin);
    // Runs from the closed end at the knuckles to 0.04 above the wrist. With the wrist at 0.55 the
    // top lies at 0.51, inside a sleeve of the default length 0.53.
    const Profile palm{{{-0.103f, 0, 0, 0, false, -0.002f},
                        {-0.092f, 0.015f, 0.043f, -0.042f, Key},
                        {-0.04f, 0.02f, 0.042f, -0.04f},
                        {0, 0.02f, 0.028f, -0.028f},
                        {0.04f, 0.023f, 0.028f, -0.028f}},
                       2.6f};
    AddHandPart(figure, Loft(palm, {8, 4}), [covering](const Spot& spot) { return covering * Leather(spot.position); });

    // Gloves cover only the first 0.3 of each digit and leave the tips bare.
    const Painter digit = [skin, covering](const Spot& spot) { return spot.v < 0.3f ? covering : skin; };
    // Fingers go from the thumb side to the back of the hand. Length scales the offsets from the
    // knuckle but not the knuckle's height or the thickness. The growing offset toward -x curls
    // them into the palm.
    for (const auto& [z, length] : {std::pair{0.031f, 0.95f}, {0.0105f, 1.0f}, {-0.01f, 0.95f}, {-0.03f, 0.8f}}) {
        const auto joint = [z = z, length = length](float x, float y) {
            return Vec3(x * length, -0.085f + y * length, z);
        };
        AddHandPart(figure,
                    Sweep({{joint(0.002f, 0), 0.013f, 0.012f},
                           {joint(-0.008f, -0.046f), 0.0115f, 0.0118f},
                           {joint(-0.036f, -0.066f), 0.0095f, 0.0105f},
                           {joint(-0.048f, -0.066f), 0, 0}},
                          {0, 0, 1}, {4}),
                    digit);
    }
    AddHandPart(figure,
                Sweep({{{-0.004f, -0.015f, 0.016f}, 0.018f, 0.017f},
                       {{-0.016f, -0.058f, 0.048f}, 0.013f, 0.013f},
                       {{-0.029f, -0.094f, 0.051f}, 0.01f, 0.011f},
                       {{-0.033f, -0.104f, 0.049f}, 0, 0}},
                      {1, 0, 0}, {5}),
                digit);
}

void AddBareForearm(Figure& figure) {
    // Starts 2 cm inside the sleeve: a sleeve of 0.3 keeps the arm below -0.28. The rings are then
    // drawn in by 8 mm so that the skin stays under the cloth.
    Profile forearm = figure.arm.Below(0.02f - figure.look.jacket.sleeve);
    for (Ring& ring : forearm.rings) ring = Shrunk(ring, 0.008f);
    const auto paint = [skin = figure.look.face.skin](const Spot& spot) { return skin * Leather(spot.position); };
    figure.Add({.shape = figure.OnArm(Loft(forearm, {8, 4})), .skin = figure.armSkin, .paint = paint, .paired = true});
}

/// The top of each leg leans in and overlaps the other: together they are the seat.
Profile LegProfile(const Figure& figure) {
    const Physique& body = figure.look.physique;
    const float x = figure.skeleton.joints[UpperLeg].position.x;
    const auto leg = [&](float y, float halfWidth, float front, float back, bool key = false) {
        // Thickness goes over from the limb factor to the hip factor between 0.4 and 0.85, so the
        // thigh fits the seat above it.
        const float girth = glm::mix(body.limbs, body.hips, Ramp(0.4f, 0.85f, y));
        return Ring{y, halfWidth * girth, front * girth, back * girth, key, x};
    };
    // Half width and centre change together, which keeps the outer side on the shrunken trunk
    // whatever the lean. If x were 0.09 and the trunk's half width 0.15, a lean of 0.7 would put
    // the centre at 0.063 and span -0.024 to 0.15, across the middle into the other leg.
    const auto seat = [&](float y, float inset, float lean) {
        const Ring trunk = Shrunk(figure.trunk.AtHeight(y), inset);
        return Ring{y, trunk.halfWidth - x * lean, trunk.front, trunk.back, false, x * lean};
    };
    return {{leg(0.075f, 0.053f, 0.066f, -0.062f), leg(0.2f, 0.052f, 0.054f, -0.06f),
             leg(0.36f, 0.061f, 0.058f, -0.076f), leg(0.45f, 0.06f, 0.062f, -0.067f),
             leg(0.505f, 0.062f, 0.071f, -0.062f, Key), leg(0.565f, 0.066f, 0.073f, -0.068f),
             leg(0.7f, 0.08f, 0.088f, -0.086f), leg(0.81f, 0.089f, 0.095f, -0.104f, Key), seat(0.9f, 0.016f, 0.7f),
             seat(0.97f, 0.014f, 0.25f), seat(1.02f, 0.016f, 0.05f)},
            2.15f};
}

Rgb PaintTrousers(const Look& look, float legX, const Spot& spot) {
    const Vec3 point = spot.position;
    float shade = Fabric(point) * Creases(point, 0.49f, 0.07f) * Creases(point, look.bootTop + 0.04f, 0.07f) *
                  Creases(point, 0.83f, 0.05f) * Seam(point.z, -0.004f);
    const float worn = Glow(spot.Folded(), {legX, 0.64f}, {0.05f, 0.2f});
    // Worn thighs are lighter, more so in front; the next line adds the shadow around the jacket's
    // hem.
    shade *= 1 + (point.z > 0 ? 0.3f : 0.12f) * worn;
    shade *= 1 - 0.35f * Glow(point.y, look.jacket.hem, 0.035f);
    if (point.z < 0) shade *= Pocket(spot.Folded(), {legX, 0.86f}, {0.042f, 0.045f});
    // The belt's upper edge is at 0.985, the same height as the jacket's waistband constant. The
    // buckle is confined to the front, because its panel ignores z.
    const Rgb belted = glm::mix(look.trousers * shade, Rgb(0.17f, 0.12f, 0.09f), Stripe(point.y, 0.968f, 0.017f));
    return point.z > 0 ? glm::mix(belted, Rgb(0.7f, 0.66f, 0.55f), Panel(spot.Folded(), {0, 0.968f}, {0.02f, 0.014f}))
                       : belted;
}

void AddTrousers(Figure& figure, const Profile& leg) {
    const float bootTop = figure.look.bootTop;
    Profile trousers = leg;
    // Tucked trousers narrow into the boot: for a top of 0.3 they begin with a shrunken ring at
    // 0.27 and reach full width at 0.31. Otherwise they run down to 0.075 and cover the top of the
    // shoe. AddShoe must use the same limit, or boot and trousers would not fit together.
    if (bootTop > TuckedFrom) {
        trousers = leg.Above(bootTop + 0.01f);
        trousers.rings.insert(trousers.rings.begin(), Shrunk(leg.AtHeight(bootTop - 0.03f), 0.012f));
    }
    figure.Add({.shape = Loft(trousers, {10, 5}),
                .skin = figure.legSkin,
                .paint = std::bind_front(PaintTrousers, figure.look, leg.rings.front().x),
                .texels = {160, 256},
                .paired = true});
}

Rgb PaintShoe(const Look& look, float legX, const Spot& spot) {
    const Vec3 point = spot.position;
    Rgb color = look.shoes * Leather(point) * Seam(point.z, 0.125f) * Seam(point.y, look.bootTop - 0.03f);
    // Limits the laces to a strip 34 mm wide over the instep, from z = 0 to about 0.11.
    const float lacing = Stripe(point.x, legX, 0.017f) * Ramp(0, 0.01f, point.z) * Ramp(0.115f, 0.11f, point.z);
    // The sine repeats every 24 mm of y - z, a measure that grows steadily up the slope of the
    // instep, so the bars lie across it.
    const float laces = Ramp(-0.2f, 0.4f, std::sin((point.y - point.z) * 260));
    color *= glm::mix(1.0f, glm::mix(0.5f, 1.35f, laces), lacing);
    return glm::mix(color, Rgb(0.1f, 0.09f, 0.085f), Ramp(0.026f, 0.022f, point.y));
}

void AddShoe(Figure& figure, const Profile& leg) {
    const float x = leg.rings.front().x;
    const float size = glm::mix(1.0f, figure.look.physique.limbs, 0.6f);
    const auto ring = [x, size](float y, float halfWidth, float front, float back, bool key = false) {
        return Ring{y, halfWidth * size, front * size, back * size, key, x};
    };
    // The first ring has no width and closes the sole from below.
    Profile shoe{{ring(0, 0, 0.05f, 0.05f), ring(0.001f, 0.052f, 0.192f, -0.072f, Key),
                  ring(0.026f, 0.053f, 0.195f, -0.073f), ring(0.056f, 0.048f, 0.176f, -0.07f, Key),
                  ring(0.08f, 0.044f, 0.1f, -0.062f), ring(0.125f, 0.042f, 0.052f, -0.055f, Key)},
                 2.6f};
    const float top = figure.look.bootTop;
    // Rings must be added from the bottom up. Tall boots get one at 0.22 to follow the calf; the
    // top ring is 1 mm wider than the leg and thus outside the tucked trousers. The limit of 0.16
    // keeps it above the last shoe ring at 0.125.
    if (top > 0.3f) shoe.rings.push_back(Shrunk(leg.AtHeight(0.22f), 0.005f));
    if (top > TuckedFrom) shoe.rings.push_back(Shrunk(leg.AtHeight(top), -0.001f));
    figure.Add({.shape = Loft(shoe, {10, 4}),
                .skin = figure.legSkin,
                .paint = std::bind_front(PaintShoe, figure.look, x),
                .texels = {128, 128},
                .paired = true});
}

}  // namespace

void AddArms(Figure& figure) {
    AddSleeve(figure);
    // The palm reaches 0.04 above the wrist, so a sleeve that ends lower than that needs no
    // forearm.
    if (figure.look.jacket.sleeve < WristDrop - 0.04f) AddBareForearm(figure);
    AddHand(figure);
}

void AddLegs(Figure& figure) {
    // Trousers and shoe are cut from the same profile, which is what makes their rings nest.
    const Profile leg = LegProfile(figure);
    AddTrousers(figure, leg);
    AddShoe(figure, leg);
}

}  // namespace mt::assets::people
