// What is worn over the jacket. None of it is recoloured with the clothes.
#include "people/figure.h"

namespace mt::assets::people {
namespace {

// Folds are laid out in the patch's own coordinates, so they follow the cloth round a bend, while
// the weave is taken from the position in space.
Painter Woven(Rgb color) {
    return [color](const Spot& spot) {
        const float folds = 1 + 0.12f * Mottle({spot.u * 6, spot.v * 2, 0}, Vec3(1));
        return color * Fabric(spot.position) * folds;
    };
}

Painter Tanned(Rgb color) {
    return [color](const Spot& spot) { return color * Leather(spot.position); };
}

/// The stretch of a profile between two heights, let out by `outset`, with edges that turn back in.
Profile Wrapped(const Profile& under, float from, float to, float outset) {
    // The copied rings are pushed out on all sides; back is subtracted from because it points
    // toward negative z. The two rings added afterwards lie on the bare profile, 0.002 beyond
    // either end, and close the gap. The belt, from 1.03 to 1.08, thus meets the trunk at 1.028
    // and 1.082.
    const Profile snug = under.Above(from).Below(to);
    Profile wrap = snug;
    for (Ring& ring : wrap.rings)
        ring = {ring.y, ring.halfWidth + outset, ring.front + outset, ring.back - outset, true, ring.x};
    wrap.rings.insert(wrap.rings.begin(), under.AtHeight(from - 0.002f));
    wrap.rings.push_back(under.AtHeight(to + 0.002f));
    return wrap;
}

/// A roll of cloth from the breastbone round the back of the neck and home again, where its ends cross.
void AddNeckRoll(Figure& figure, Rgb color, float radius, float dip) {
    const Ring neck = figure.trunk.rings.back();
    std::vector<Knot> knots;
    for (const float share : Steps(12)) {
        // Covers 400 degrees, not 360, so the two ends overlap by 40 degrees at the front.
        const float radians = glm::radians(glm::mix(-20.0f, 380.0f, share));
        // Weighs how far forward a knot lies: 1 at the breastbone, 0 once the cosine is -0.3 or
        // less. It thins, lowers and pushes out the front of the roll and leaves the back at the
        // neck.
        const float front = Ramp(-0.3f, 1, std::cos(radians));
        // The ends taper to 0.3 of the radius. The exact comparisons rely on the steps starting at
        // 0 and finishing at 1.
        const float girth = share == 0 || share == 1 ? radius * 0.3f : radius * (1 - 0.15f * front);
        // For the scarf, with its dip of 0.032, the front lies at height 1.493 and z = 0.074, the
        // back at 1.525 and z = -0.085.
        const Vec3 position{(neck.halfWidth + radius * 0.7f) * std::sin(radians), 1.525f - dip * front,
                            -0.015f + (0.07f + dip * 0.6f * front) * std::cos(radians)};
        knots.push_back({position, girth, girth * 1.15f, knots.size() % 3 == 0});
    }
    figure.Add({.shape = Sweep(knots, {0, 1, 0}, {6, 3}),
                .skin = figure.trunkSkin,
                .paint = Woven(color),
                .texels = {64, 64}});
}

void AddLoweredHood(Figure& figure, Rgb color) {
    AddNeckRoll(figure, color, 0.026f, 0.05f);
    // Front and back are both behind z = 0, so the hood hangs wholly behind the neck. The last
    // ring drops from 1.535 back to 1.5 and draws inward, which forms the hollow; the paint
    // darkens toward the end of v to give it depth.
    const Profile hood{{{1.355f, 0, -0.135f, -0.135f},
                        {1.385f, 0.055f, -0.11f, -0.16f},
                        {1.44f, 0.098f, -0.08f, -0.172f, Key},
                        {1.5f, 0.112f, -0.04f, -0.162f},
                        {1.535f, 0.098f, -0.04f, -0.143f, Key},
                        {1.5f, 0.04f, -0.07f, -0.11f}}};
    const auto paint = [color](const Spot& spot) {
        return color * Fabric(spot.position) * Creases(spot.position, 1.45f, 0.1f) * Seam(spot.position.x, 0) *
               Curve({{0, 0.75f}, {0.5f, 1}, {0.8f, 1.05f}, {0.9f, 0.45f}}, spot.v);
    };
    figure.Add({.shape = Loft(hood, {10, 4}), .skin = figure.trunkSkin, .paint = paint, .texels = {96, 64}});
}

void AddScarf(Figure& figure, Rgb color) {
    AddNeckRoll(figure, color, 0.027f, 0.032f);
    const auto onChest = [&](float degrees, float y) {
        return figure.trunk.Point(figure.trunk.AtHeight(y), degrees, 0.008f);
    };
    // The bearing grows from 10 to 18 degrees on the way down, so the end drifts outward. It is
    // not paired and hangs on one side only.
    const Shape end = Sweep({{onChest(10, 1.49f), 0.02f, 0.012f},
                             {onChest(14, 1.39f), 0.033f, 0.011f},
                             {onChest(16, 1.3f), 0.036f, 0.009f},
                             {onChest(18, 1.21f), 0.036f, 0.001f}},
                            {0, 0, 1}, {4});
    figure.Add({.shape = end, .skin = figure.trunkSkin, .paint = Woven(color)});
}

void AddVest(Figure& figure, Rgb color) {
    const auto paint = [color](const Spot& spot) {
        const Vec2 at = spot.Folded();
        const Rgb plated = color * Leather(spot.position) * Seam(at.y, 1.09f) * Seam(at.y, 1.18f) *
                           Pocket(at, {0, 1.33f}, {0.14f, 0.085f});
        // Mixed in after the leather and seams, so this strip stays red whatever colour the vest
        // has.
        return glm::mix(plated, Rgb(0.7f, 0.12f, 0.09f), Panel(at, {0, 1.315f}, {0.09f, 0.014f}));
    };
    Shape vest = Loft(Wrapped(figure.trunk, 1, 1.48f, 0.016f), {14, 10});
    vest.far.swell = 0.012f;
    figure.Add({.shape = vest, .skin = figure.trunkSkin, .paint = paint, .texels = {256, 128}});
    // The offset is measured from the trunk, not from the vest: 0.028 puts the pouch 0.012 beyond
    // the vest's own 0.016. Raising the vest's outset means raising this one too.
    const Vec3 pouch = figure.trunk.Point(figure.trunk.AtHeight(1.1f), 17, 0.028f);
    figure.Add({.shape = Pouch(pouch, {0.048f, 0.06f, 0.025f}, {8}),
                .skin = figure.trunkSkin,
                .paint = Tanned(color * 0.75f),
                .paired = true});
}

void AddBelt(Figure& figure, Rgb color) {
    const auto paint = [color](const Spot& spot) {
        // Without the test on z a second buckle would appear in the middle of the back.
        const float buckle = spot.position.z > 0 ? Stripe(spot.position.x, 0, 0.026f) : 0;
        return glm::mix(color * Leather(spot.position), Rgb(0.78f, 0.7f, 0.45f), buckle);
    };
    figure.Add({.shape = Loft(Wrapped(figure.trunk, 1.03f, 1.08f, 0.007f), {16}),
                .skin = figure.trunkSkin,
                .paint = paint,
                .texels = {192, 32}});
    // At 148 degrees the pouch sits well behind the hip, and pairing gives the other side one as
    // well.
    const Vec3 pouch = figure.trunk.Point(figure.trunk.AtHeight(1.03f), 148, 0.018f);
    figure.Add({.shape = Pouch(pouch, {0.04f, 0.048f, 0.026f}, {8}),
                .skin = figure.trunkSkin,
                .paint = Tanned(color),
                .paired = true});
}

/// Its strap runs over the left shoulder to a bag behind the right hip.
void AddSatchel(Figure& figure, Rgb color) {
    // The shape keeps this function and calls it after AddSatchel has returned, so the trunk is
    // captured by copy.
    const auto strap = [trunk = figure.trunk](float u, float v) {
        const float degrees = Bearing(u);
        // The sine tilts the loop: it peaks at 1.47 at -90 degrees and bottoms out at 1.02 at 90
        // degrees. The last term spreads v over a strap 0.055 wide.
        const float y = 1.245f - 0.225f * std::sin(glm::radians(degrees)) + (v - 0.5f) * 0.055f;
        return trunk.Point(trunk.AtHeight(y), degrees, 0.008f);
    };
    figure.Add({.shape = {.at = strap, .near = {24, Steps(1)}}, .skin = figure.trunkSkin, .paint = Tanned(color)});
    const Vec3 bag = figure.trunk.Point(figure.trunk.AtHeight(1), 150, 0.03f);
    const auto paint = [color](const Spot& spot) {
        return color * Leather(spot.position) * Seam(spot.position.y, 0.99f);
    };
    figure.Add({.shape = Pouch(bag, {0.085f, 0.08f, 0.04f}, {8, 4}),
                .skin = figure.trunkSkin,
                .paint = paint,
                .texels = {64, 64}});
}

// Expects a shape modelled on the hanging right arm, with the shoulder at the origin. OnArm puts
// it in place, and pairing serves the other arm.
void AddOnArms(Figure& figure, Shape shape, Painter paint) {
    figure.Add(
        {.shape = figure.OnArm(std::move(shape)), .skin = figure.armSkin, .paint = std::move(paint), .paired = true});
}

void AddShoulderPads(Figure& figure, Rgb color) {
    // Heights count from the shoulder joint. The first two rings are just 0.002 apart and make the
    // rim underneath, which the paint darkens where v is below 0.3. These sizes are fixed and do
    // not grow with the limbs.
    const Profile pad{{{-0.1f, 0.07f, 0.08f, -0.08f},
                       {-0.098f, 0.09f, 0.1f, -0.1f, Key},
                       {0.01f, 0.09f, 0.102f, -0.102f, Key},
                       {0.062f, 0.062f, 0.07f, -0.07f, false, -0.01f},
                       {0.082f, 0, 0, 0, false, -0.03f}}};
    AddOnArms(figure, Loft(pad, {9, 4}),
              [color](const Spot& spot) { return color * Leather(spot.position) * (spot.v < 0.3f ? 0.6f : 1.0f); });
}

void AddEpaulettes(Figure& figure, Rgb color) {
    // Starting from the joint keeps the board on the shoulder for any build: it runs from 0.11
    // inside the joint to 0.052 outside. It is skinned with the trunk, not the arm.
    const float x = figure.skeleton.joints[UpperArm].position.x;
    const Shape board = Sweep({{{x - 0.11f, 1.513f, -0.02f}, 0.02f, 0.006f},
                               {{x - 0.02f, 1.497f, -0.017f}, 0.036f, 0.011f},
                               {{x + 0.03f, 1.48f, -0.015f}, 0.044f, 0.014f},
                               {{x + 0.052f, 1.462f, -0.015f}, 0, 0}},
                              {0, 1, 0}, {6});
    figure.Add({.shape = board, .skin = figure.trunkSkin, .paint = Woven(color), .paired = true});
}

}  // namespace

// Each piece is an optional colour: without one it is not built, and otherwise the colour goes to
// its painter. The armband's heights are negative because the sleeve's profile hangs down from the
// shoulder.
void AddGear(Figure& figure) {
    const Gear gear = figure.look.gear;
    if (gear.loweredHood) AddLoweredHood(figure, *gear.loweredHood);
    if (gear.scarf) AddScarf(figure, *gear.scarf);
    if (gear.vest) AddVest(figure, *gear.vest);
    if (gear.belt) AddBelt(figure, *gear.belt);
    if (gear.satchel) AddSatchel(figure, *gear.satchel);
    if (gear.armband) AddOnArms(figure, Loft(Wrapped(figure.arm, -0.2f, -0.135f, 0.004f), {9}), Woven(*gear.armband));
    if (gear.shoulderPads) AddShoulderPads(figure, *gear.shoulderPads);
    if (gear.epaulettes) AddEpaulettes(figure, *gear.epaulettes);
}

}  // namespace mt::assets::people
