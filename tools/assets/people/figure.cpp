/*
 * Turns a Look into a Figure in two stages. The constructor first derives the measurements: the
 * skeleton, the outlines of skull, trunk and sleeve, and the functions that weight points to
 * bones. BuildFigure then passes that one Figure by reference through the Add functions, which fit
 * their shapes to these measurements and collect patches in it. Outlines are stacks of rings
 * listed from the lowest to the highest, so a change of build moves the clothes and gear fitted to
 * them as well.
 */
#include "people/figure.h"

namespace mt::assets::people {
namespace {

/// The brow stays behind z = 0.087 and the crown below 1.8: glasses, caps and horns are placed for that.
Profile SkullProfile(const Face& face) {
    // The first and last rings have no width and equal front and back, which closes the skull to a
    // point at both ends. Scalp in hair.cpp repeats the top height, 1.793, as Crown, so the two
    // have to change together.
    Profile skull{{{1.549f, 0, 0.035f, 0.035f},
                   {1.553f, 0.026f, 0.07f, 0.005f},
                   {1.567f, 0.045f, 0.081f, -0.03f, Key},
                   {1.586f, 0.059f, 0.082f, -0.058f},
                   {1.603f, 0.066f, 0.087f, -0.074f},
                   {1.622f, 0.07f, 0.086f, -0.088f, Key},
                   {1.648f, 0.076f, 0.083f, -0.101f},
                   {1.675f, 0.077f, 0.08f, -0.109f},
                   {1.696f, 0.078f, 0.086f, -0.111f, Key},
                   {1.722f, 0.077f, 0.084f, -0.11f},
                   {1.75f, 0.07f, 0.074f, -0.1f, Key},
                   {1.775f, 0.051f, 0.05f, -0.078f},
                   {1.793f, 0, -0.014f, -0.014f}},
                  2.3f};
    // Changes the width but not the depth, fully at 1.58 and below and not at all from 1.68 up. A
    // jaw of 1.2 widens the ring at 1.567 from 0.045 to 0.054.
    for (Ring& ring : skull.rings) ring.halfWidth *= glm::mix(1.0f, face.jaw, Ramp(1.68f, 1.58f, ring.y));
    return skull;
}

Profile TrunkProfile(const Physique& body) {
    const auto ring = [](float y, float factor, float halfWidth, float front, float back, bool key = false) {
        return Ring{y, halfWidth * factor, front * factor, back * factor, key};
    };
    // The neck follows the shoulders by 70 percent: shoulders of 1.2 give it a factor of 1.14.
    const float neck = glm::mix(1.0f, body.shoulders, 0.7f);
    const float belly = glm::mix(body.waist, body.hips, 0.6f);
    // The neck ring has to stay last, because AddNeckRoll takes its measure from rings.back().
    Profile trunk{
        {ring(0.5f, body.hips, 0.225f, 0.15f, -0.175f), ring(0.68f, body.hips, 0.208f, 0.135f, -0.158f),
         ring(0.82f, body.hips, 0.195f, 0.12f, -0.142f, Key), ring(0.92f, body.hips, 0.184f, 0.115f, -0.135f),
         ring(1.0f, belly, 0.172f, 0.115f, -0.121f), ring(1.09f, body.waist, 0.159f, 0.116f, -0.107f, Key),
         ring(1.2f, glm::mix(body.waist, body.chest, 0.7f), 0.167f, 0.122f, -0.115f),
         ring(1.3f, body.chest, 0.178f, 0.128f, -0.127f, Key), ring(1.39f, body.shoulders, 0.188f, 0.112f, -0.126f),
         ring(1.455f, body.shoulders, 0.182f, 0.078f, -0.108f, Key),
         ring(1.497f, body.shoulders, 0.135f, 0.052f, -0.091f), ring(1.525f, neck, 0.06f, 0.033f, -0.078f)},
        2.4f};
    // Added after the scaling, so the bust does not grow with the chest factor, and to the front
    // alone, so the back keeps its line.
    for (Ring& cut : trunk.rings) cut.front += body.bust * Glow(cut.y, 1.31f, 0.075f);
    return trunk;
}

Profile ArmProfile(const Physique& body) {
    const auto ring = [&](float drop, float halfWidth, float halfDepth, bool key = false, float x = 0) {
        // Heights are relative to the shoulder joint. Below it the limb factor leaves lengths
        // alone, which keeps the elbow at ElbowDrop; above it half the factor applies, so limbs of
        // 1.2 raise the top from 0.072 to 0.0792.
        const float y = drop < 0 ? -drop * glm::mix(1.0f, body.limbs, 0.5f) : -drop;
        return Ring{y, halfWidth * body.limbs, halfDepth * body.limbs, -halfDepth * body.limbs, key, x};
    };
    return {{ring(0.55f, 0.031f, 0.035f), ring(0.49f, 0.038f, 0.041f), ring(0.38f, 0.047f, 0.05f),
             ring(0.325f, 0.048f, 0.051f), ring(ElbowDrop, 0.047f, 0.05f, Key), ring(0.25f, 0.049f, 0.053f),
             ring(0.14f, 0.054f, 0.061f), ring(0.04f, 0.058f, 0.066f), ring(-0.01f, 0.055f, 0.064f, Key, -0.005f),
             ring(-0.042f, 0.043f, 0.05f, false, -0.02f), ring(-0.072f, 0, 0, false, -0.055f)}};
}

}  // namespace

// Members are initialised in the order of their declaration, so skeleton is ready when the skins
// bind it. Each bind_front stores its own copy, which lets a Figure be moved or returned freely,
// but a later change to skeleton would not reach the skins.
Figure::Figure(const Look& look)
    : look(look),
      skeleton(look.physique),
      skull(SkullProfile(look.face)),
      trunk(TrunkProfile(look.physique)),
      arm(ArmProfile(look.physique)),
      headSkin([](Vec3) { return Only(Head); }),
      neckSkin(std::bind_front(&Skeleton::NeckWeights, skeleton)),
      trunkSkin(std::bind_front(&Skeleton::TrunkWeights, skeleton)),
      armSkin(std::bind_front(&Skeleton::ArmWeights, skeleton)),
      legSkin(std::bind_front(&Skeleton::LegWeights, skeleton)) {}

Shape Figure::OnArm(Shape shape) const {
    return Moved(std::move(shape), std::bind_front(&Skeleton::FromArm, skeleton));
}

Vec3 Figure::OnSkull(float degrees, float y) const {
    return skull.Point(skull.AtHeight(y), degrees);
}

Figure BuildFigure(const Look& look) {
    Figure figure(look);
    AddHead(figure);
    AddHair(figure);
    AddHeadgear(figure);
    AddJacket(figure);
    AddArms(figure);
    AddLegs(figure);
    AddGear(figure);
    return figure;
}

}  // namespace mt::assets::people
