// The face is painted as seen from the front, on its right half; only scars and eye patches take a side.
#include "people/figure.h"

namespace mt::assets::people {
namespace {

// One eye does for both: PaintFace folds x with abs, so distances here count outward from the
// middle of the face.
constexpr Vec2 Eye{0.033f, 1.675f};
constexpr float EyeHalfWidth = 0.0155f;
constexpr float MouthHeight = 1.602f;
constexpr Rgb Shadow{0.7f, 0.6f, 0.58f};
constexpr Rgb Lashes{0.12f, 0.08f, 0.07f};

// The mix is not clamped: an amount of 0 leaves the colour alone, 1 multiplies it by Shadow, and
// more than 1 goes darker still. The 1.3 of the nostrils brings red down to 1 - 1.3 * 0.3 = 0.61.
void Shade(Rgb& color, float amount) {
    color *= glm::mix(Rgb(1), Shadow, amount);
}

void PaintModelling(Rgb& color, const Face& face, Vec2 at) {
    color *= glm::mix(Rgb(1), Rgb(1.02f, 0.87f, 0.86f),
                      (0.5f + 0.3f * face.makeUp) * Glow(at, {0.046f, 1.64f}, {0.022f, 0.018f}));
    color *= glm::mix(Rgb(1), Rgb(1.02f, 0.92f, 0.9f), Glow(at, {0, 1.64f}, {0.014f, 0.012f}));
    Shade(color, 0.55f * Glow(at, Eye + Vec2(-0.004f, 0.006f), {0.02f, 0.011f}));
    Shade(color, 0.6f * Glow(at, {0, 1.626f}, {0.016f, 0.004f}));
    Shade(color, 1.3f * Glow(at, {0.009f * face.nose, 1.63f}, {0.004f, 0.0022f}));
    Shade(color, 0.45f * Glow(at, {0, 1.587f}, {0.016f, 0.004f}));
}

void PaintWrinkles(Rgb& color, const Face& face, Vec2 at) {
    // The fold moves outward as it descends: its centre is at x = 0.019 at height 1.632 and at
    // 0.0325 at the height of the mouth.
    const float smileLine = Glow(at.x, 0.019f + (1.632f - at.y) * 0.45f, 0.0025f) * Glow(at.y, 1.618f, 0.015f);
    const float bags = Glow(at.y, 1.661f + 18 * (at.x - Eye.x) * (at.x - Eye.x), 0.0018f) * Glow(at.x, Eye.x, 0.014f);
    const float furrows = (Glow(at.y, 1.716f, 0.0014f) + Glow(at.y, 1.727f, 0.0014f)) * Glow(at.x, 0, 0.04f);
    // Smile lines and bags keep a trace of 0.12 on a face without wrinkles, while the forehead's
    // furrows vanish.
    Shade(color, (0.12f + 0.45f * face.wrinkles) * (smileLine + bags) + 0.4f * face.wrinkles * furrows);
}

void PaintEye(Rgb& color, const Face& face, Vec2 at) {
    const Vec2 local = at - Eye;
    const float across = local.x / EyeHalfWidth;
    // Is 1 in the middle of the eye and 0 at its corners. Beyond them it turns negative, which
    // puts the upper lid below the lower one and so closes the eye without a separate test on
    // width.
    const float arch = 1 - across * across;
    const float slant = across * (0.0006f + 0.001f * face.makeUp);
    const float upperLid = slant + arch * (0.0064f - 0.0015f * face.frown + 0.0006f * face.makeUp);
    const float lowerLid = slant - arch * 0.0046f;
    const float open = Ramp(0.0005f, -0.0005f, std::max(local.y - upperLid, lowerLid - local.y));

    const Vec2 pupil{-0.0005f, 0.0011f};
    Rgb eyeball{0.9f, 0.88f, 0.85f};
    // Rim, iris and pupil shrink from 0.0066 to 0.0054 to 0.0028, so each has to be painted after
    // the larger oval it covers. The highlight follows the lid's shadow to stay bright.
    eyeball = glm::mix(eyeball, face.iris * 0.45f, Oval(local, pupil, Vec2(0.0066f)));
    eyeball = glm::mix(eyeball, face.iris, Oval(local, pupil, Vec2(0.0054f)));
    eyeball = glm::mix(eyeball, Rgb(0.04f), Oval(local, pupil, Vec2(0.0028f)));
    eyeball *= 1 - 0.4f * Glow(local.y, upperLid, 0.003f);
    eyeball = glm::mix(eyeball, Rgb(1), 0.8f * Glow(local, pupil + 0.0018f, Vec2(0.0011f)));
    color = glm::mix(color, eyeball, open);

    // Lid lines and lashes go on after the eyeball to cover its edge. Make-up lets them run
    // further past the corners.
    const float span = Ramp(1.15f + 0.1f * face.makeUp, 0.95f, std::abs(across));
    Shade(color, span * (0.6f * Glow(local.y, upperLid + 0.004f, 0.001f) + 0.7f * Glow(local.y, lowerLid, 0.001f)));
    color = glm::mix(color, Lashes, span * Glow(local.y, upperLid + 0.0004f, 0.0011f + 0.0007f * face.makeUp));
}

void PaintBrow(Rgb& color, const Face& face, Vec2 at) {
    // A frown lowers the inner end by 0.005, the next point by 0.002 and the outer two not at all,
    // which tilts the brow toward the nose.
    const float inner = 1.6945f - 0.005f * face.frown;
    const float line =
        Curve({{0.012f, inner}, {0.03f, 1.697f - 0.002f * face.frown}, {0.044f, 1.698f}, {0.058f, 1.692f}}, at.x);
    const float half =
        Curve({{0.012f, 0.0036f}, {0.04f, 0.0034f}, {0.058f, 0.0008f}}, at.x) * (1 - 0.45f * face.makeUp);
    const float span = Ramp(0.01f, 0.015f, at.x) * Ramp(0.06f, 0.054f, at.x);
    color = glm::mix(color, face.brows, 0.92f * span * Stripe(at.y, line + 0.002f * face.makeUp, half));
}

void PaintMouth(Rgb& color, const Face& face, Vec2 at) {
    const float across = at.x / (0.025f - 0.002f * face.makeUp);
    // With no frown the corners of the mouth sit 0.0012 above its middle; at a frown of 1 they sit
    // 0.0018 below. They are level at 0.4.
    const float parting = MouthHeight + across * across * (0.0012f - 0.003f * face.frown);
    // Reaches 0 at the corners, where both lips meet the parting, and is negative past them, which
    // ends the mouth.
    const float fullness = (1 - across * across) * (1 + 0.35f * face.makeUp);
    const float upper = parting + 0.0048f * fullness - 0.0012f * Glow(at.x, 0, 0.003f);
    const float lower = parting - 0.0065f * fullness;
    const Rgb lips = glm::mix(face.skin * Rgb(0.88f, 0.7f, 0.71f), Rgb(0.72f, 0.33f, 0.35f), 0.8f * face.makeUp);
    color = glm::mix(color, at.y > parting ? lips * 0.88f : lips,
                     Ramp(0.001f, -0.001f, std::max(at.y - upper, lower - at.y)));
    color = glm::mix(color, lips * 0.4f, Glow(at.y, parting, 0.001f) * Ramp(1.12f, 0.95f, across));
}

// Takes the unfolded point so that the grain differs between left and right. The fade in z reaches
// back to -0.02, so the beard thins out along the jaw, and PaintFace must call this outside its
// test for the front.
void PaintStubble(Rgb& color, const Face& face, Vec3 point) {
    const float top = Curve({{0.018f, 1.622f}, {0.036f, 1.612f}, {0.06f, 1.625f}, {0.076f, 1.66f}}, std::abs(point.x));
    const float grown = Ramp(top + 0.006f, top - 0.008f, point.y) * Ramp(-0.02f, 0.005f, point.z);
    const float grain = 0.85f + 0.15f * Mottle(point, {0.002f, 0.004f, 0.002f});
    color = glm::mix(color, face.brows, face.stubble * grown * grain);
}

void PaintWounds(Rgb& color, const Face& face, Vec3 point) {
    const Vec2 at{point.x, point.y};
    if (face.scar && point.z > 0) {
        const float scar = Stroke(at, {-0.037f, 1.714f}, {-0.043f, 1.689f}, 0.001f) +
                           Stroke(at, {-0.047f, 1.662f}, {-0.052f, 1.638f}, 0.0009f);
        color = glm::mix(color, face.skin * Rgb(0.98f, 0.8f, 0.78f), scar);
    }
    if (face.eyePatch) {
        const float patch = point.z > 0 ? Oval(at, {-Eye.x, Eye.y}, {0.022f, 0.017f}) : 0;
        // Unlike the patch, the strap has no test on z and circles the whole head. It slopes down
        // toward the covered eye, passing it at about 1.683. Taking the larger of the two weights
        // keeps the blend within 1 where they overlap.
        const float strap = Stripe(point.y, 1.694f + 0.33f * point.x, 0.0028f);
        color = glm::mix(color, Rgb(0.09f), std::max(patch, strap));
    }
}

}  // namespace

// The order is that of layers: stubble lies under the lips, and scars and the eye patch cover
// whatever is there. The test on z keeps features off the back of the head, which the flat
// coordinates cannot tell from the front.
Rgb PaintFace(const Face& face, Vec3 point) {
    const Vec2 at{std::abs(point.x), point.y};
    Rgb color = face.skin * (1 + 0.012f * Mottle(point, Vec3(0.015f)));
    PaintStubble(color, face, point);
    if (point.z > 0) {
        PaintModelling(color, face, at);
        PaintWrinkles(color, face, at);
        PaintEye(color, face, at);
        PaintBrow(color, face, at);
        PaintMouth(color, face, at);
    }
    PaintWounds(color, face, point);
    return color;
}

}  // namespace mt::assets::people
