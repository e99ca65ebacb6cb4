/*
 * Dresses the trunk in a jacket body with a lining, a strip of shirt behind the front gap, and a
 * collar. Body and shirt take the gap from the same opening function, so the shirt follows the
 * front edges at every height, and a shared depth keeps it behind them. The jacket's paint yields
 * only grey shades, multiplied from seams, creases and pockets placed by position.
 */
#include "people/figure.h"

namespace mt::assets::people {
namespace {

constexpr int JacketColumns = 18;
constexpr float Waistband = 0.985f;
constexpr float ShirtDepth = 0.009f;  ///< How far the shirt lies under the jacket.

/// Degrees from the middle to each front edge. A long coat parts below the waist to let the legs through.
float Opening(const Jacket& jacket, float y) {
    // With openAtHem 0 and openAtNeck 25 the jacket is shut from 0.84 to 1.29 and parts to 25
    // degrees at 1.5. The 20 degrees at 0.5 come into play only for a hem below 0.84.
    return Curve({{0.5f, 20}, {0.84f, jacket.openAtHem}, {1.29f, jacket.openAtHem}, {1.5f, jacket.openAtNeck}}, y);
}

/// A broad and a narrow band that meet in a point between the shoulder blades.
float Chevrons(Vec2 at) {
    // Lines of equal height climb with x, so the point is at the bottom: the broad band is centred
    // at 1.255 in the middle and at 1.30 for x = 0.1.
    const float height = at.y - 0.45f * at.x;
    return Stripe(height, 1.255f, 0.019f) + Stripe(height, 1.215f, 0.006f);
}

float FrontDetails(const Look& look, Vec2 at) {
    const float width = look.physique.chest;
    // Details are placed on folded coordinates, so one pocket or button stands for both sides.
    // Positions scale with chest or hips to stay on the cloth as the body widens.
    float shade = look.physique.bust > 0 ? 1 : Pocket(at, {0.102f * width, 1.3f}, {0.038f, 0.045f});
    // Without buttons a slanted slit replaces the lower pockets, and the rest is skipped.
    if (!look.jacket.buttons) return shade * (1 - 0.55f * Stroke(at, {0.1f, 1.1f}, {0.128f, 1.01f}, 0.003f));
    shade *= Pocket(at, {0.112f * look.physique.hips, 0.955f}, {0.045f, 0.05f});
    for (const float y : {0.98f, 1.08f, 1.18f, 1.27f}) shade *= 1 - 0.6f * Oval(at, {0.03f, y}, Vec2(0.008f));
    return shade;
}

Rgb PaintJacket(const Look& look, const Spot& spot) {
    const Vec3 point = spot.position;
    const Vec2 at = spot.Folded();
    const float fromEdge = std::min(spot.u, 1 - spot.u);
    float shade = Fabric(point) * Creases(point, 1.07f, 0.09f) * Seam(point.z, -0.012f);
    shade *= Seam(point.y, look.jacket.hem + 0.04f) * (1 - 0.2f * Ramp(0.04f, 0.035f, point.y - look.jacket.hem));
    shade *= 1 - 0.4f * Ramp(0.055f, 0.02f, fromEdge);
    shade *= 1 - 0.3f * Glow(at, {0.18f * look.physique.chest, 1.28f}, {0.035f, 0.12f});  // under the arms
    // Level at 1.405 in front. On the back the seam dips to 1.375 in the middle, which is where
    // the centre seam below ends.
    shade *= Seam(point.y, 1.405f - (point.z < 0 ? 0.03f - 0.17f * at.x : 0));
    if (point.z > 0) return Rgb(shade * FrontDetails(look, at));
    if (look.jacket.chevrons) return Rgb(shade * (1 - 0.6f * Chevrons(at)));
    return Rgb(shade * (point.y < 1.375f ? Seam(at.x, 0) : 1));
}

/// The outermost columns turn in to meet the shirt, which gives the front edges their thickness.
void AddBody(Figure& figure) {
    const Jacket& jacket = figure.look.jacket;
    const Profile body = figure.trunk.Above(jacket.hem);
    Shape shape = Loft(body, {JacketColumns, 6});
    shape.far.swell = 0.012f;
    shape.at = [body, jacket](float u, float v) {
        // The width of one column, so the bends in both curves below fall on column lines and the
        // edge stays sharp.
        constexpr float Edge = 1.0f / JacketColumns;
        const Ring ring = body.Along(v);
        const float opening = Opening(jacket, ring.y);
        const float degrees =
            Curve({{0, opening}, {Edge, opening + 3}, {1 - Edge, 357 - opening}, {1, 360 - opening}}, u);
        // At the very edge the surface sinks to 2 mm behind the shirt, which leaves no slit
        // between them.
        return body.Point(ring, degrees, Curve({{0, -ShirtDepth - 0.002f}, {Edge, 0}}, std::min(u, 1 - u)));
    };
    figure.Add({.shape = shape,
                .skin = figure.trunkSkin,
                .paint = std::bind_front(PaintJacket, figure.look),
                .dye = Dye::Cloth,
                .texels = {384, 256}});

    Shape lining = Lining(shape);
    // Half the body's columns, and only the lowest rows; a hem below 0.7 takes the lining one row
    // higher.
    lining.near = {9, {0, shape.near.rows[1], shape.near.rows[jacket.hem < 0.7f ? 3 : 2]}};
    figure.Add({.shape = lining,
                .skin = figure.trunkSkin,
                .paint = [](const Spot&) { return Rgb(0.35f); },
                .dye = Dye::Cloth});
}

void AddShirt(Figure& figure) {
    const Jacket& jacket = figure.look.jacket;
    // A jacket closed at the hem hides everything up to 1.29, so the shirt can start at 1.2.
    const Profile chest = figure.trunk.Above(jacket.openAtHem > 0 ? Waistband : 1.2f);
    Shape shape = Loft(chest, {4, 2});
    shape.at = [chest, jacket](float u, float v) {
        const Ring ring = chest.Along(v);
        // Reaches 5 degrees past each front edge: an opening of 25 gives a strip from -30 to 30.
        return chest.Point(ring, (Opening(jacket, ring.y) + 5) * (2 * u - 1), -ShirtDepth);
    };
    const auto paint = [color = figure.look.shirt](const Spot& spot) {
        const float shaded = 1 - 0.4f * Ramp(0.25f, 0.5f, std::abs(spot.u - 0.5f));
        return color * Fabric(spot.position) * Creases(spot.position, 1.05f, 0.12f) * Seam(spot.position.y, 1.505f) *
               shaded;
    };
    figure.Add({.shape = shape, .skin = figure.trunkSkin, .paint = paint, .texels = {48, 128}});
}

/// Rises from the shoulders and folds over, so that it has an inside.
void AddCollar(Figure& figure) {
    // The last ring of the trunk is its top, and the collar is sized from it.
    const Ring neck = figure.trunk.rings.back();
    const auto ring = [&](float y, float outset) {
        return Ring{y, neck.halfWidth + outset, neck.front + outset, neck.back - outset};
    };
    // The rings climb the outside to 1.555 and go down again inside, so v near 1 is the inner
    // face, which the paint makes darkest.
    const Profile collar{{ring(1.497f, 0.042f), ring(1.555f, 0.012f), ring(1.556f, 0.004f), ring(1.5f, -0.002f)}};
    Shape shape = Loft(collar, {12});
    shape.at = [collar, opening = figure.look.jacket.openAtNeck](float u, float v) {
        Vec3 point = collar.Point(collar.Along(v), glm::mix(opening, 360 - opening, u));
        point.y -= 0.032f * Ramp(-0.04f, 0.07f, point.z);
        return point;
    };
    const auto paint = [](const Spot& spot) {
        return Rgb(Fabric(spot.position) * Curve({{0.03f, 0.55f}, {0.08f, 0.85f}, {0.6f, 0.95f}, {1, 0.4f}}, spot.v));
    };
    figure.Add({.shape = shape, .skin = figure.trunkSkin, .paint = paint, .dye = Dye::Cloth, .texels = {64, 48}});
}

}  // namespace

void AddJacket(Figure& figure) {
    AddBody(figure);
    AddShirt(figure);
    const Look& look = figure.look;
    // A lowered hood, a scarf or a worn hood takes the collar's place around the neck.
    if (!look.gear.loweredHood && !look.gear.scarf && look.headgear != Headgear::Hood) AddCollar(figure);
}

}  // namespace mt::assets::people
