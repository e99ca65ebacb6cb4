/*
 * Adds the one piece of headgear that the look selects and then, independently of it, a mask. Both
 * caps are closed lofts that share one peak builder, while helmet and hood are open shells that
 * each get a dark lining made from the finished shell. Ring heights are absolute, in line with the
 * fixed height of the body. The hood hangs on the neck's skin and everything else on the head's.
 */
#include "people/figure.h"

namespace mt::assets::people {
namespace {

constexpr Rgb Brass{0.88f, 0.7f, 0.28f};

// The peak tapers to nothing at z = reach and falls 19 mm on the way, from y + 0.004 to y - 0.015.
// Reach must stay above 0.099, or the third section would no longer lie in front of the second.
void AddPeak(Figure& figure, float y, float reach) {
    const Shape peak = Sweep({{{0, y + 0.004f, 0.02f}, 0.086f, 0.004f},
                              {{0, y, 0.085f}, 0.076f, 0.006f, Key},
                              {{0, y - 0.011f, reach - 0.014f}, 0.052f, 0.004f},
                              {{0, y - 0.015f, reach}, 0, 0}},
                             {0, 1, 0}, {6, 4});
    figure.Add({.shape = peak, .skin = figure.headSkin, .paint = [](const Spot&) { return Rgb(0.11f); }});
}

void AddPatrolCap(Figure& figure) {
    // The narrower first ring turns the lower edge inward, and the last ring of zero width closes
    // the top.
    const Profile cap{{{1.714f, 0.078f, 0.085f, -0.11f},
                       {1.716f, 0.087f, 0.094f, -0.121f, Key},
                       {1.79f, 0.084f, 0.091f, -0.108f, Key},
                       {1.803f, 0.072f, 0.08f, -0.095f},
                       {1.808f, 0, 0, 0}},
                      2.3f};
    const auto paint = [](const Spot& spot) {
        // The oval is tested without z, so this check keeps the badge off the back of the cap. The
        // badge is mixed toward 1.0, against roughly 0.7 for the cloth around it.
        const float badge = spot.position.z > 0 ? Oval(spot.Folded(), {0, 1.763f}, {0.013f, 0.016f}) : 0;
        return Rgb(glm::mix(0.8f * Fabric(spot.position) * Seam(spot.position.y, 1.737f), 1.0f, badge));
    };
    figure.Add(
        {.shape = Loft(cap, {14, 6}), .skin = figure.headSkin, .paint = paint, .dye = Dye::Cloth, .texels = {128, 96}});
    AddPeak(figure, 1.722f, 0.155f);
}

void AddPeakedCap(Figure& figure) {
    const Profile cap{{{1.714f, 0.078f, 0.085f, -0.11f},
                       {1.716f, 0.087f, 0.094f, -0.121f, Key},
                       {1.757f, 0.087f, 0.095f, -0.119f, Key},
                       {1.795f, 0.119f, 0.126f, -0.14f, Key},
                       {1.808f, 0.113f, 0.12f, -0.134f},
                       {1.818f, 0, 0, 0}}};
    // Tilts the crown but leaves the band level, as the ramp is zero up to 1.757. At full ramp a
    // point at z = 0.126 rises by about 21 mm and one at z = -0.14 sinks by about 24 mm.
    const auto raiseFront = [](Vec3 point) {
        point.y += 0.17f * point.z * Ramp(1.757f, 1.795f, point.y);
        return point;
    };
    const auto paint = [look = figure.look](const Spot& spot) {
        const bool front = spot.position.z > 0;
        // The lower part of the profile is the band, in the shirt's colour. The brass line and the
        // badge go on top of it, on the front only.
        Rgb color = spot.v < 0.4f ? look.shirt : look.jacket.color * Fabric(spot.position);
        if (front) color = glm::mix(color, Brass, Stripe(spot.position.y, 1.729f, 0.003f));
        return front ? glm::mix(color, Brass, Oval(spot.Folded(), {0, 1.776f}, {0.016f, 0.018f})) : color;
    };
    figure.Add(
        {.shape = Moved(Loft(cap, {14, 6}), raiseFront), .skin = figure.headSkin, .paint = paint, .texels = {192, 96}});
    AddPeak(figure, 1.72f, 0.145f);
}

void AddHelmet(Figure& figure) {
    // Height of the lower edge by bearing, 0 being the front. The edge sinks from 1.712 beside the
    // brow to 1.64 at the back, and the absolute value makes both sides alike.
    const auto rim = [](float degrees) {
        return Curve({{45, 1.712f}, {77, 1.69f}, {97, 1.65f}, {180, 1.64f}}, std::abs(degrees));
    };
    const auto thickness = [](float, float v) { return Curve({{0, 0.027f}, {0.17f, 0.02f}, {1, 0.024f}}, v); };
    const Shape shell = Scalp(figure, rim, thickness);
    const auto paint = [](const Spot& spot) {
        const Rgb steel = Rgb(0.34f, 0.35f, 0.37f) * Leather(spot.position) * (spot.v < 0.14f ? 0.6f : 1.0f);
        return glm::mix(steel, Rgb(0.7f, 0.12f, 0.09f), Stripe(spot.position.x, 0, 0.014f));
    };
    figure.Add({.shape = shell, .skin = figure.headSkin, .paint = paint, .texels = {192, 64}});
    Shape lining = Lining(shell);
    // The lining's rows end halfway up the shell, since the skull fills what lies above.
    lining.near.rows = {0, 0.5f};
    figure.Add({.shape = lining, .skin = figure.headSkin, .paint = [](const Spot&) { return Rgb(0.07f); }});
}

void AddHood(Figure& figure) {
    const Profile hood{{{1.47f, 0.15f, 0.1f, -0.135f},
                        {1.53f, 0.1f, 0.095f, -0.125f},
                        {1.6f, 0.102f, 0.108f, -0.135f, Key},
                        {1.68f, 0.104f, 0.115f, -0.15f},
                        {1.735f, 0.097f, 0.122f, -0.148f, Key},
                        {1.765f, 0.084f, 0.122f, -0.132f},
                        {1.805f, 0.055f, 0.075f, -0.1f, Key},
                        {1.823f, 0, -0.02f, -0.02f}}};
    Shape shape = Loft(hood, {14, 5});
    // Each row runs from one edge of the face opening round the back to the other. At y = 1.68 the
    // opening is 50, so u goes from 50 to 310 degrees and leaves 100 free. Where it is 0, at 1.47
    // and from 1.765, the edges meet and the hood is closed.
    shape.at = [hood](float u, float v) {
        const Ring ring = hood.Along(v);
        const float opening =
            Curve({{1.47f, 0}, {1.53f, 22}, {1.6f, 48}, {1.68f, 50}, {1.735f, 36}, {1.765f, 0}}, ring.y);
        return hood.Point(ring, glm::mix(opening, 360 - opening, u));
    };
    const auto paint = [](const Spot& spot) {
        // Both ends of u are the edges of the face opening, so this darkens a hem along them.
        const float hemmed = std::min(spot.u, 1 - spot.u) < 0.03f ? 0.75f : 1.0f;
        return Rgb(Fabric(spot.position) * Creases(spot.position, 1.53f, 0.07f) * Seam(spot.position.x, 0) * hemmed);
    };
    figure.Add({.shape = shape, .skin = figure.neckSkin, .paint = paint, .dye = Dye::Cloth, .texels = {128, 96}});
    figure.Add({.shape = Lining(shape), .skin = figure.neckSkin, .paint = [](const Spot&) { return Rgb(0.07f); }});
}

void AddMask(Figure& figure, Rgb color) {
    // Open at the top and bottom. At y = 1.641 its front is 0.111, where a nose of size 1 reaches
    // 0.106, so a size beyond about 1.2 would come through.
    const Profile mask{{{1.49f, 0.05f, 0.075f, -0.05f},
                        {1.56f, 0.066f, 0.094f, -0.075f, Key},
                        {1.61f, 0.075f, 0.104f, -0.09f},
                        {1.641f, 0.081f, 0.111f, -0.1f},
                        {1.659f, 0.079f, 0.096f, -0.1f}}};
    const auto paint = [color](const Spot& spot) {
        return color * Fabric(spot.position) * Creases(spot.position, 1.58f, 0.1f);
    };
    figure.Add({.shape = Loft(mask, {12, 10}), .skin = figure.headSkin, .paint = paint, .texels = {64, 64}});
}

}  // namespace

void AddHeadgear(Figure& figure) {
    // There is no default, so a new kind of headgear adds nothing until it has a case here.
    switch (figure.look.headgear) {
        case Headgear::None: break;
        case Headgear::PatrolCap: AddPatrolCap(figure); break;
        case Headgear::PeakedCap: AddPeakedCap(figure); break;
        case Headgear::Helmet: AddHelmet(figure); break;
        case Headgear::Hood: AddHood(figure); break;
    }
    if (figure.look.gear.mask) AddMask(figure, *figure.look.gear.mask);
}

}  // namespace mt::assets::people
