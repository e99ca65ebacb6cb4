/*
 * Builds the hair as a shell over the skull, with locks, a ponytail or a moustache on top
 * according to the look. Hairline gives the shell's lower edge and Volume its thickness for each
 * bearing, and Scalp combines them into one surface. The painter yields only shades of grey,
 * because the colour comes from the hair dye's material. The patches are skinned to the head, so
 * nothing here swings by itself.
 */
#include "people/figure.h"

namespace mt::assets::people {
namespace {

constexpr Vec3 SkullCenter{0, 1.68f, -0.013f};
constexpr float Crown = 1.793f;

// The direction away from a point inside the skull stands in for the surface normal. It is
// undefined at the centre itself.
Vec3 Outward(Vec3 point) {
    return glm::normalize(point - SkullCenter);
}

/// Strands run along v; `strands` is how many go round the patch.
Painter Combed(float strands) {
    // The same grey goes to all three channels. Hair is dimmed to 0.78 at 1.62 and below and
    // brightened to 1.05 from 1.78 up, which suggests light from above.
    return [strands](const Spot& spot) {
        const Vec3 at{spot.u * strands, spot.v, spot.position.x * 9};
        const float streaks = 0.11f * Mottle(at, {1, 1.2f, 1}) + 0.07f * Mottle(at, {0.3f, 0.8f, 1});
        return Rgb((0.78f + streaks) * glm::mix(0.78f, 1.05f, Ramp(1.62f, 1.78f, spot.position.y)));
    };
}

// Height of the hair's edge, with 0 degrees at the face and 180 at the nape. It dips at 77 degrees
// for the sideburn and rises again at 97.
float Hairline(Hairstyle style, float degrees) {
    const float side = std::abs(degrees);
    if (style == Hairstyle::Ponytail) {
        return Curve({{0, 1.748f}, {32, 1.738f}, {60, 1.705f}, {77, 1.672f}, {97, 1.68f}, {121, 1.63f}, {180, 1.612f}},
                     side);
    }
    // Lifts the edge most at 36 degrees on either side, by 0.02, from 1.742 to 1.762, and fades
    // out between 50 and 70 degrees so that the sides stay put.
    const float receded = style == Hairstyle::Receding ? 0.006f + 0.014f * Glow(side, 36, 18) : 0;
    return receded * Ramp(70, 50, side) +
           Curve({{0, 1.742f}, {45, 1.742f}, {60, 1.712f}, {77, 1.655f}, {97, 1.688f}, {121, 1.632f}, {180, 1.606f}},
                 side);
}

float Volume(Hairstyle style, float degrees, float v) {
    const float top = style == Hairstyle::Cropped ? 0.006f : style == Hairstyle::Receding ? 0.012f : 0.016f;
    // The factor 17 has to be a whole number, or the waves would not meet at the back, where -180
    // and 180 degrees join. They die out toward the crown, where all bearings come together.
    const float waves =
        style == Hairstyle::Tousled ? 0.004f * std::sin(glm::radians(17 * degrees) + v * 9) * (1 - v) : 0;
    const float forehead = Glow(degrees, 0, 55);
    // The edge starts 0.001 inside the skull so that no gap shows. Just above it the hair is
    // fuller over the forehead: 0.0148 for a tousled head, against 0.006 far from it.
    return Curve({{0, -0.001f}, {0.16f, glm::mix(0.006f, top * 0.8f + 0.002f, forehead)}, {0.5f, top + waves}}, v);
}

/// A lock that grows from one place on the skull to another (bearing, height) and lifts off it toward its tip.
struct Lock {
    Vec2 root;
    Vec2 tip;
    float width;
    float lift;
};

constexpr std::array TousledLocks{
    Lock{{-35, 1.786f}, {-4, 1.722f}, 0.024f, 0.011f},   Lock{{0, 1.787f}, {22, 1.716f}, 0.025f, 0.012f},
    Lock{{35, 1.785f}, {47, 1.713f}, 0.023f, 0.011f},    Lock{{-55, 1.782f}, {-32, 1.726f}, 0.021f, 0.011f},
    Lock{{-75, 1.782f}, {-64, 1.705f}, 0.023f, 0.013f},  Lock{{70, 1.783f}, {85, 1.703f}, 0.024f, 0.017f},
    Lock{{-100, 1.784f}, {-112, 1.695f}, 0.026f, 0.02f}, Lock{{115, 1.784f}, {128, 1.69f}, 0.028f, 0.022f},
    Lock{{-140, 1.785f}, {-152, 1.69f}, 0.029f, 0.024f}, Lock{{165, 1.787f}, {172, 1.7f}, 0.029f, 0.028f},
    Lock{{150, 1.71f}, {160, 1.605f}, 0.027f, 0.011f},   Lock{{-165, 1.71f}, {-168, 1.6f}, 0.027f, 0.011f},
};

constexpr std::array PartedLocks{
    Lock{{-25, 1.778f}, {58, 1.688f}, 0.026f, 0.009f},
    Lock{{-22, 1.772f}, {-66, 1.672f}, 0.02f, 0.009f},
    Lock{{55, 1.755f}, {72, 1.595f}, 0.014f, 0.016f},
    Lock{{-60, 1.75f}, {-72, 1.595f}, 0.013f, 0.016f},
};

void AddLocks(Figure& figure, std::span<const Lock> locks) {
    for (const Lock& lock : locks) {
        const auto along = [&](float share, float lift) {
            // The bearing advances evenly but the height lags, so a lock first runs along the head
            // and then falls. Halfway, a lock from (0, 1.787) to (22, 1.716) is at 11 degrees and
            // has dropped by 0.35 of the way, to about 1.762.
            const Vec2 place = glm::mix(lock.root, lock.tip, Vec2(share, share * (0.4f + 0.6f * share)));
            const Vec3 point = figure.OnSkull(place.x, place.y);
            return point + Outward(point) * lift;
        };
        const Shape shape = Sweep({{along(0, 0.008f), lock.width * 0.6f, 0.005f},
                                   {along(0.4f, 0.016f), lock.width, 0.009f},
                                   {along(0.72f, 0.008f + lock.lift * 0.5f), lock.width * 0.75f, 0.007f},
                                   {along(1, lock.lift), 0, 0}},
                                  Outward(along(0.55f, 0)), {4});
        figure.Add({.shape = shape, .skin = figure.headSkin, .paint = Combed(7), .dye = Dye::Hair});
    }
}

void AddPonytail(Figure& figure) {
    // The first knot lies inside the back of the skull, which hides the root. The second is the
    // narrowest before the tail fills out.
    const Shape tail = Sweep({{{0, 1.725f, -0.1f}, 0.022f, 0.022f},
                              {{0, 1.74f, -0.135f}, 0.015f, 0.015f},
                              {{0, 1.728f, -0.168f}, 0.03f, 0.03f, Key},
                              {{0.003f, 1.665f, -0.182f}, 0.033f, 0.038f},
                              {{0.006f, 1.58f, -0.165f}, 0.024f, 0.031f, Key},
                              {{0, 1.47f, -0.16f}, 0, 0}},
                             {1, 0, 0}, {7, 3});
    figure.Add({.shape = tail, .skin = figure.headSkin, .paint = Combed(14), .dye = Dye::Hair, .texels = {64, 64}});
}

void AddMoustache(Figure& figure) {
    // Starts 0.001 across the middle, so that the mirrored halves overlap instead of leaving a
    // gap.
    const Shape half = Sweep({{{-0.001f, 1.618f, 0.087f}, 0.0065f, 0.006f},
                              {{0.014f, 1.616f, 0.086f}, 0.0075f, 0.006f},
                              {{0.026f, 1.609f, 0.081f}, 0.0055f, 0.005f},
                              {{0.033f, 1.596f, 0.075f}, 0, 0}},
                             {0, 0, 1}, {4});
    figure.Add({.shape = half, .skin = figure.headSkin, .paint = Combed(5), .dye = Dye::Hair, .paired = true});
}

}  // namespace

Shape Scalp(const Figure& figure, const std::function<float(float)>& edge,
            const std::function<float(float, float)>& thickness) {
    // Captures copies, because the shape calls this after Scalp has returned. At v = 0 a column is
    // at its edge and at v = 1 at the crown, whatever its bearing; the curve packs the rows closer
    // at both ends.
    const auto at = [skull = figure.skull, edge, thickness](float u, float v) {
        const float degrees = HeadBearing(u);
        const float rise = Curve(
            {{0, 0}, {1 / 6.f, 0.1f}, {2 / 6.f, 0.36f}, {3 / 6.f, 0.6f}, {4 / 6.f, 0.8f}, {5 / 6.f, 0.93f}, {1, 1}}, v);
        const Vec3 point = skull.Point(skull.AtHeight(glm::mix(edge(degrees), Crown, rise)), degrees);
        return point + Outward(point) * thickness(degrees, v);
    };
    return {.at = at, .near = {HeadColumns.near, Steps(6)}, .far = {HeadColumns.far, {0, 2 / 6.f, 4 / 6.f, 1}, 0.012f}};
}

void AddHair(Figure& figure) {
    const Hair& hair = figure.look.hair;
    Shape shell = Scalp(figure, std::bind_front(Hairline, hair.style), std::bind_front(Volume, hair.style));
    // Under headgear the upper rows are dropped, which leaves the shell open at the crown. Near
    // and far rows are cut separately and have to be kept in step.
    if (figure.look.headgear != Headgear::None) {
        shell.near.rows.resize(5);
        shell.far.rows = {0, 0.27f, 0.54f};
    }
    figure.Add({.shape = shell, .skin = figure.headSkin, .paint = Combed(46), .dye = Dye::Hair, .texels = {256, 64}});
    if (hair.style == Hairstyle::Tousled) AddLocks(figure, TousledLocks);
    if (hair.style == Hairstyle::Ponytail) {
        AddLocks(figure, PartedLocks);
        AddPonytail(figure);
    }
    if (hair.moustache) AddMoustache(figure);
}

}  // namespace mt::assets::people
