/*
 * Builds the skull, nose, ears and neck as separate lofted or swept shapes and adds each to the
 * figure with a paint function. Skull and nose share one painter that goes by position alone, so
 * the colours agree where the two surfaces meet. The skull replaces the sampling of its loft with
 * one that crowds columns toward the face and then presses the features in.
 */
#include "people/figure.h"

namespace mt::assets::people {
namespace {

// Moves points in z only, and only on the front half. Folding x serves both sides of the face at
// once: at x = 0.045 or -0.045 and y = 1.605 the hollow is at its full 1 and the surface sinks by
// about 4 mm.
Vec3 Sculpt(Vec3 point) {
    if (point.z < 0) return point;
    const Vec2 folded{std::abs(point.x), point.y};
    const float socket = Glow(folded, {0.031f, 1.675f}, {0.02f, 0.013f});
    const float cheekbone = Glow(folded, {0.05f, 1.645f}, {0.02f, 0.016f});
    const float hollow = Glow(folded, {0.045f, 1.605f}, {0.018f, 0.02f});
    point.z += 0.003f * cheekbone - 0.003f * socket - 0.004f * hollow;
    return point;
}

void AddSkull(Figure& figure, const Painter& complexion) {
    Shape shape = Loft(figure.skull, HeadColumns);
    shape.at = [skull = figure.skull](float u, float v) { return Sculpt(skull.Point(skull.Along(v), HeadBearing(u))); };
    figure.Add({.shape = shape, .skin = figure.headSkin, .paint = complexion, .texels = {384, 256}});
}

void AddNose(Figure& figure, const Painter& complexion) {
    const float size = figure.look.face.nose;
    // Size scales the width and the rise above 0.083, while heights and the back at 0.069 stay
    // put. At size 1.2 the tip ring, with rise 0.023, reaches z = 0.1106.
    const auto ring = [size](float y, float halfWidth, float rise) {
        return Ring{y, halfWidth * size, 0.083f + rise * size, 0.069f};
    };
    const Profile nose{{ring(1.626f, 0.008f, 0.001f), ring(1.631f, 0.0175f, 0.017f), ring(1.641f, 0.0155f, 0.023f),
                        ring(1.657f, 0.011f, 0.013f), ring(1.677f, 0.009f, 0.003f), ring(1.694f, 0.011f, 0.001f)},
                       1.8f};
    figure.Add({.shape = Loft(nose, {8}), .skin = figure.headSkin, .paint = complexion, .texels = {64, 64}});
}

void AddEars(Figure& figure) {
    const Shape ear = Sweep({{{0.073f, 1.632f, -0.012f}, 0, 0},
                             {{0.078f, 1.643f, -0.015f}, 0.01f, 0.005f},
                             {{0.083f, 1.672f, -0.022f}, 0.016f, 0.007f},
                             {{0.083f, 1.688f, -0.024f}, 0.011f, 0.005f},
                             {{0.08f, 1.693f, -0.024f}, 0, 0}},
                            {1, 0, 0.45f}, {6});
    const auto paint = [skin = figure.look.face.skin](const Spot& spot) {
        const float bowl = Glow({spot.position.z, spot.position.y}, {-0.017f, 1.665f}, {0.008f, 0.015f});
        return skin * glm::mix(Rgb(1, 0.93f, 0.91f), Rgb(0.66f, 0.5f, 0.48f), bowl);
    };
    figure.Add({.shape = ear, .skin = figure.headSkin, .paint = paint, .paired = true});
}

void AddNeck(Figure& figure) {
    const float girth = glm::mix(1.0f, figure.look.physique.shoulders, 0.9f);
    const auto ring = [girth](float y, float radius, float z) {
        return Ring{y, radius * girth, z + radius * girth, z - radius * girth};
    };
    const Profile neck{{ring(1.48f, 0.06f, -0.018f), ring(1.53f, 0.051f, -0.02f), ring(1.57f, 0.052f, -0.021f),
                        ring(1.63f, 0.058f, -0.028f)}};
    const auto paint = [skin = figure.look.face.skin](const Spot& spot) {
        // Both ramps must be up for the shadow to show. The first starts lower toward the front,
        // at y = 1.52 for z = 0 but 1.54 for z = -0.04, and the second fades it out toward the
        // nape.
        const float underJaw =
            Ramp(1.52f, 1.58f, spot.position.y + 0.5f * spot.position.z) * Ramp(-0.05f, 0, spot.position.z);
        return skin * glm::mix(Rgb(0.99f), Rgb(0.8f, 0.75f, 0.73f), underJaw);
    };
    figure.Add({.shape = Loft(neck, {10, 4}), .skin = figure.neckSkin, .paint = paint});
}

}  // namespace

float HeadBearing(float u) {
    // The cubic term packs columns around the front, where the face needs detail: u = 0.75 gives
    // about 60 degrees instead of 90. The ends still reach -180 and 180, so the skull closes at
    // the back.
    const float side = 2 * u - 1;
    return 180 * side * (0.55f + 0.45f * side * side);
}

void AddHead(Figure& figure) {
    const Painter complexion = [face = figure.look.face](const Spot& spot) { return PaintFace(face, spot.position); };
    AddSkull(figure, complexion);
    AddNose(figure, complexion);
    if (figure.look.headgear != Headgear::Hood) AddEars(figure);
    AddNeck(figure);
}

}  // namespace mt::assets::people
