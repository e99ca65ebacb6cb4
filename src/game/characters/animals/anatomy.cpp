/*
 * Describes five animals as tables of ellipsoids and tapering limbs, in metres, and AnatomyOf
 * hands out the one for a kind. Torso parts are placed in the animal's own space, head parts
 * relative to headAt, with +z to the front. A part off the centre line is entered once, at
 * positive x, and has no twin in the tables. Solids overlap on purpose, so that joints are buried;
 * after moving one, check that it still reaches its neighbour.
 */
#include "game/characters/animals/anatomy.h"

namespace mt {
namespace {

using enum Hide;
using Ellipsoid = Anatomy::Ellipsoid;
using Limb = Anatomy::Limb;
using LegPair = Anatomy::LegPair;

// These name the first field of a LegPair, which would otherwise be a bare true or false. The two
// angles in radians later in the row are half a turn apart in every pair but the rabbit's, where
// they are equal, so its paws move together.
constexpr bool Front = true, Hind = false;

// Cat

constexpr LegPair CatLegs[] = {
    {Front, 0.042f, 0.12f, 0.1f, 0.1f, 0.022f, 0.016f, 0, Pi, 6, -10, {0.02f, 0.014f, 0.026f}},
    {Hind, 0.045f, -0.12f, 0.11f, 0.11f, 0.034f, 0.016f, Pi + 0.4f, 0.4f, -25, 45, {0.02f, 0.014f, 0.03f}},
};
// Body, chest and rump merge into one shape from z = -0.205 to 0.185. The tail is hung at -0.19,
// just inside the rump.
constexpr Ellipsoid CatTorso[] = {
    {Main, {0, 0.01f, -0.01f}, {0.068f, 0.075f, 0.18f}},  // body
    {Main, {0, 0.01f, 0.1f}, {0.064f, 0.075f, 0.085f}},   // chest
    {Main, {0, 0.005f, -0.12f}, {0.07f, 0.08f, 0.085f}},  // rump
    {Bib, {0, -0.015f, 0.13f}, {0.045f, 0.06f, 0.05f}},
};
// Small features show only by standing proud of what is behind them: the eye reaches z = 0.095 and
// the pupil 0.096. Enlarging the eye alone would swallow the pupil.
constexpr Ellipsoid CatHead[] = {
    {Main, {0, 0.03f, 0.04f}, {0.062f, 0.055f, 0.055f}},       // skull
    {Main, {0.03f, 0.012f, 0.065f}, {0.034f, 0.028f, 0.03f}},  // cheek
    {Eyes, {0.025f, 0.042f, 0.087f}, {0.0135f, 0.012f, 0.008f}},
    {Black, {0.025f, 0.042f, 0.093f}, {0.0032f, 0.0105f, 0.003f}},  // pupil
    {Accent, {0, 0.008f, 0.083f}, {0.026f, 0.02f, 0.02f}},          // muzzle
    {Pink, {0, 0.022f, 0.1f}, {0.008f, 0.006f, 0.005f}},            // nose
};
// The neck starts behind and below the head's origin, which puts its end inside the chest. The
// pink inner ear is slimmer than the ear and lies 6 to 7 mm in front of it. The whiskers start 6
// mm apart and end 16 mm apart, which fans them out.
constexpr Limb CatHeadLimbs[] = {
    {Main, {0, -0.04f, -0.04f}, {0, 0, 0.02f}, 0.045f, 0.04f, 10},                                     // neck
    {Main, {0.033f, 0.07f, 0.035f}, {0.05f, 0.125f, 0.03f}, 0.024f, 0.003f, 8, 0.35f, Axis::Forward},  // ear
    {Pink, {0.033f, 0.074f, 0.041f}, {0.047f, 0.115f, 0.037f}, 0.015f, 0.002f, 6, 0.25f, Axis::Forward},
    {Whiskers, {0.025f, 0.008f, 0.09f}, {0.085f, 0.014f, 0.085f}, 0.0012f, 0.0006f, 4},
    {Whiskers, {0.025f, 0.002f, 0.09f}, {0.085f, -0.002f, 0.085f}, 0.0012f, 0.0006f, 4},
    {Whiskers, {0.025f, -0.004f, 0.09f}, {0.085f, -0.018f, 0.085f}, 0.0012f, 0.0006f, 4},
};
// No stride is named, so the default of Anatomy holds. The tail is 5 * 0.06 = 0.3 long.
constexpr Anatomy Cat{
    .legs = CatLegs,
    .torso = {CatTorso},
    .headAt = {0, 0.06f, 0.16f},
    .head = {CatHead, CatHeadLimbs},
    .tail =
        {.at = {0, 0.03f, -0.19f}, .segments = 5, .segmentLength = 0.06f, .baseRadius = 0.016f, .tipRadius = 0.011f},
};

// Dog

constexpr LegPair DogLegs[] = {
    {Front, 0.08f, 0.2f, 0.2f, 0.2f, 0.042f, 0.028f, 0, Pi, 5, -8, {0.034f, 0.022f, 0.045f}},
    {Hind, 0.08f, -0.21f, 0.21f, 0.22f, 0.06f, 0.028f, Pi + 0.3f, 0.3f, -22, 40, {0.034f, 0.022f, 0.05f}},
};
// The accent patch reaches down to -0.13, below the chest's -0.11, so it shows from underneath.
constexpr Ellipsoid DogTorso[] = {
    {Main, {0, 0.03f, 0}, {0.11f, 0.12f, 0.29f}},       // body
    {Main, {0, 0.03f, 0.17f}, {0.115f, 0.14f, 0.14f}},  // chest
    {Main, {0, 0.03f, -0.19f}, {0.11f, 0.12f, 0.13f}},  // rump
    {Accent, {0, -0.03f, 0.23f}, {0.08f, 0.1f, 0.07f}},
};
// The nose sits at the tip of the muzzle, which is a limb in the next table; move the two
// together. The glint passes the front of the eye by 1 mm.
constexpr Ellipsoid DogHead[] = {
    {Main, {0, 0.11f, 0.08f}, {0.085f, 0.08f, 0.095f}},      // skull
    {Black, {0, 0.083f, 0.285f}, {0.022f, 0.017f, 0.014f}},  // nose
    {Eyes, {0.038f, 0.13f, 0.155f}, {0.015f, 0.015f, 0.01f}},
    {Glint, {0.034f, 0.136f, 0.163f}, {0.004f, 0.004f, 0.003f}},
};
// The mouth is a thin bar across the centre line, from negative to positive x. The ears run
// downwards, from 0.17 to 0.06, and so hang.
constexpr Limb DogHeadLimbs[] = {
    {Main, {0, -0.06f, -0.06f}, {0, 0.07f, 0.04f}, 0.075f, 0.065f, 12},   // neck
    {Accent, {0, 0.085f, 0.13f}, {0, 0.07f, 0.25f}, 0.048f, 0.036f, 12},  // muzzle
    {Mouth, {-0.025f, 0.048f, 0.22f}, {0.025f, 0.048f, 0.22f}, 0.004f, 0.004f, 4},
    {Ears, {0.065f, 0.17f, 0.06f}, {0.1f, 0.06f, 0.07f}, 0.038f, 0.026f, 8, 0.3f, Axis::Right},
};
// Lies just under the mouth bar and reaches z = 0.28, past the muzzle's end point at 0.25. It goes
// into a field of its own, not into the head.
constexpr Ellipsoid DogTongue[] = {{Pink, {0, 0.04f, 0.24f}, {0.022f, 0.006f, 0.04f}, 25, 10, 6}};
constexpr Anatomy Dog{
    .legs = DogLegs,
    .stride = 0.559f,
    .torso = {DogTorso},
    .headAt = {0, 0.1f, 0.25f},
    .head = {DogHead, DogHeadLimbs},
    .tongue = {DogTongue},
    .tail =
        {.at = {0, 0.08f, -0.3f}, .segments = 4, .segmentLength = 0.075f, .baseRadius = 0.028f, .tipRadius = 0.014f},
};

// Pigeon

constexpr LegPair PigeonLegs[] = {
    {Front, 0.018f, 0, 0.03f, 0.03f, 0.005f, 0.004f, 0, Pi, 0, 0, {0.008f, 0.004f, 0.016f}},
};
// The body's centre is 0.12 up with a radius of 0.06, which leaves just the 0.06 that the two leg
// segments of 0.03 fill. So heights count from the ground here, whereas the cat, dog and deer have
// their torsos centred near y = 0.
constexpr Ellipsoid PigeonTorso[] = {{Main, {0, 0.12f, 0}, {0.055f, 0.06f, 0.1f}, -14}};
// Flattened to 0.22 along the vertical and widening to the rear, it makes a fan.
constexpr Limb PigeonTail[] = {{Wings, {0, 0.125f, -0.08f}, {0, 0.105f, -0.19f}, 0.028f, 0.04f, 8, 0.22f, Axis::Up}};
constexpr Ellipsoid PigeonHead[] = {
    {Neck, {0, 0, 0}, {0.038f, 0.045f, 0.038f}},
    {Main, {0, 0.045f, 0.022f}, {0.028f, 0.028f, 0.032f}},
    {Cere, {0, 0.05f, 0.05f}, {0.006f, 0.004f, 0.006f}},
    {Eyes, {0.021f, 0.05f, 0.035f}, {0.006f, 0.006f, 0.005f}},
};
constexpr Limb PigeonBeak[] = {{Mouth, {0, 0.042f, 0.05f}, {0, 0.036f, 0.073f}, 0.0065f, 0.002f, 6}};
// Starts at the wing's own origin, which wingAt places at the shoulder, and points backwards as a
// folded wing does.
constexpr Limb PigeonWing[] = {{Wings, {0, 0, 0}, {0, -0.02f, -0.18f}, 0.035f, 0.022f, 8, 0.28f, Axis::Right}};
constexpr Anatomy Pigeon{
    .legs = PigeonLegs,
    .legHide = Paws,
    .tall = false,
    .torso = {PigeonTorso, PigeonTail},
    .headAt = {0, 0.16f, 0.07f},
    .head = {PigeonHead, PigeonBeak},
    .wingAt = {0.05f, 0.145f, 0.035f},
    .wing = {.limbs = PigeonWing},
};

// Deer

constexpr LegPair DeerLegs[] = {
    {Front, 0.12f, 0.42f, 0.42f, 0.46f, 0.07f, 0.03f, 0, Pi, 4, -6, {0.032f, 0.035f, 0.04f}},
    {Hind, 0.12f, -0.42f, 0.46f, 0.48f, 0.1f, 0.03f, Pi + 0.3f, 0.3f, -20, 34, {0.032f, 0.035f, 0.04f}},
};
// The white belly reaches 1 cm lower than the body, -0.14 against -0.13, so it shows only from
// below. The tail is a plain ellipsoid of the torso, so this animal fills in no tail chain.
constexpr Ellipsoid DeerTorso[] = {
    {Main, {0, 0.1f, 0}, {0.19f, 0.23f, 0.52f}},         // body
    {Main, {0, 0.12f, 0.36f}, {0.18f, 0.24f, 0.24f}},    // chest
    {Main, {0, 0.12f, -0.38f}, {0.19f, 0.24f, 0.22f}},   // rump
    {White, {0, -0.04f, 0.02f}, {0.13f, 0.1f, 0.4f}},    // belly
    {White, {0, 0.18f, -0.57f}, {0.06f, 0.09f, 0.04f}},  // tail
};
// The head's origin is at the base of the neck, so the skull lies 0.48 above it and the long neck
// belongs to the head.
constexpr Ellipsoid DeerHead[] = {
    {Main, {0, 0.48f, 0.26f}, {0.08f, 0.085f, 0.13f}, 18},    // skull
    {Accent, {0, 0.43f, 0.39f}, {0.05f, 0.05f, 0.06f}},       // muzzle
    {Black, {0, 0.435f, 0.445f}, {0.025f, 0.02f, 0.012f}},    // nose
    {Black, {0.062f, 0.5f, 0.3f}, {0.016f, 0.018f, 0.014f}},  // eye
};
constexpr Limb DeerHeadLimbs[] = {
    {Main, {0, -0.05f, -0.05f}, {0, 0.42f, 0.17f}, 0.11f, 0.065f, 12},                             // neck
    {Main, {0.05f, 0.55f, 0.2f}, {0.18f, 0.64f, 0.16f}, 0.045f, 0.018f, 8, 0.35f, Axis::Forward},  // ear
};
// The beam forks at (0.13, 0.78, 0.16), and one branch forks again at (0.2, 0.96, 0.2). Those
// points are repeated in each limb that meets there; change them together, or a branch comes
// loose.
constexpr Limb DeerAntler[] = {
    {Antlers, {0.04f, 0.57f, 0.22f}, {0.13f, 0.78f, 0.16f}, 0.018f, 0.014f, 6},
    {Antlers, {0.13f, 0.78f, 0.16f}, {0.2f, 0.96f, 0.2f}, 0.014f, 0.008f, 6},
    {Antlers, {0.13f, 0.78f, 0.16f}, {0.11f, 0.9f, 0.26f}, 0.012f, 0.006f, 6},
    {Antlers, {0.2f, 0.96f, 0.2f}, {0.26f, 1.08f, 0.15f}, 0.009f, 0.005f, 6},
    {Antlers, {0.2f, 0.96f, 0.2f}, {0.17f, 1.06f, 0.26f}, 0.009f, 0.005f, 6},
};
constexpr Anatomy Deer{
    .legs = DeerLegs,
    .stride = 1.222f,
    .torso = {DeerTorso},
    .headName = "vrat",
    .headAt = {0, 0.25f, 0.5f},
    .head = {DeerHead, DeerHeadLimbs},
    .antler = DeerAntler,
};

// Rabbit

constexpr LegPair RabbitLegs[] = {
    {Front, 0.03f, 0.07f, 0.045f, 0.045f, 0.016f, 0.012f, 0, 0, 0, 0, {0.014f, 0.01f, 0.02f}},
    {Hind, 0.05f, -0.06f, 0.04f, 0.035f, 0.03f, 0.015f, Pi, Pi, -40, 60, {0.02f, 0.014f, 0.055f}},
};
// As with the pigeon, heights count from the ground. The haunch hides the top of the hind leg.
constexpr Ellipsoid RabbitTorso[] = {
    {Main, {0, 0.13f, -0.01f}, {0.075f, 0.085f, 0.12f}, -12},  // body
    {Main, {0.045f, 0.1f, -0.06f}, {0.035f, 0.06f, 0.065f}},   // haunch
    {White, {0, 0.16f, -0.13f}, {0.028f, 0.028f, 0.025f}},     // tail
};
constexpr Ellipsoid RabbitHead[] = {
    {Main, {0, 0.02f, 0.035f}, {0.042f, 0.042f, 0.052f}},      // skull
    {Pink, {0, 0.012f, 0.085f}, {0.007f, 0.005f, 0.004f}},     // nose
    {Black, {0.032f, 0.03f, 0.06f}, {0.01f, 0.011f, 0.008f}},  // eye
};
constexpr Limb RabbitEar[] = {
    {Main, {0.017f, 0.05f, 0.02f}, {0.035f, 0.16f, -0.02f}, 0.017f, 0.012f, 8, 0.4f, Axis::Forward},
    {Pink, {0.017f, 0.055f, 0.026f}, {0.034f, 0.15f, -0.013f}, 0.011f, 0.007f, 6, 0.3f, Axis::Forward},
};
constexpr Anatomy Rabbit{
    .legs = RabbitLegs,
    .tall = false,
    .stride = 0.35f,
    .torso = {RabbitTorso},
    .headAt = {0, 0.18f, 0.08f},
    .head = {RabbitHead, RabbitEar},
};

}  // namespace

const Anatomy& AnatomyOf(AnimalKind kind) {
    // The order has to match the values of AnimalKind, which index the array directly and
    // unchecked. A new kind needs its entry here at the same place.
    static constexpr Anatomy ByKind[] = {Cat, Dog, Pigeon, Deer, Rabbit};
    return ByKind[static_cast<int>(kind)];
}

}  // namespace mt
