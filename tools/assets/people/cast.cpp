/*
 * Describes the people as compile-time constants and hands them out as one read-only list. Each
 * look states only what sets the person apart; a field left out takes the default of its type.
 * Designated initialisers must follow the order in which the members are declared, so a new field
 * has to be slotted in at its place. Colours are given as fractions of full intensity.
 */
#include "people/look.h"

#include <array>

namespace mt::assets::people {
namespace {

// Also the shirt colour of Guard, Hunter, Heavy and Commander, so a change here reaches more than
// belts, gloves and shoes.
constexpr Rgb BlackLeather{0.15f, 0.145f, 0.15f};
constexpr Rgb BrownLeather{0.38f, 0.26f, 0.17f};

// The lowered hood repeats the shirt's grey so that both read as one garment; change the two
// together. This is the only look that sets chevrons or an opening at the hem.
constexpr Look Orvan{
    .name = "Orvan",
    .physique = {.shoulders = 1.04f, .chest = 1.03f, .waist = 0.97f},
    .face = {.skin = {0.85f, 0.66f, 0.54f},
             .iris = {0.3f, 0.47f, 0.45f},
             .brows = {0.18f, 0.13f, 0.1f},
             .jaw = 1.04f,
             .frown = 0.45f,
             .stubble = 0.4f,
             .scar = true},
    .hair = {.style = Hairstyle::Tousled, .color = {0.29f, 0.2f, 0.15f}},
    .jacket = {.color = {0.66f, 0.24f, 0.17f}, .hem = 0.93f, .openAtHem = 17, .openAtNeck = 30, .chevrons = true},
    .shirt = {0.6f, 0.6f, 0.6f},
    .trousers = {0.25f, 0.32f, 0.43f},
    .shoes = BrownLeather,
    .bootTop = 0.22f,
    .gear = {.loweredHood = Rgb{0.6f, 0.6f, 0.6f}, .gloves = BlackLeather},
};

// The only look without gear or a boot top, so both stay at their defaults. Shoulders and chest
// are left out too, which confines the change of build to waist and hips.
constexpr Look Mirza{
    .name = "Mirza",
    .physique = {.waist = 1.12f, .hips = 1.03f},
    .face = {.skin = {0.83f, 0.64f, 0.52f},
             .iris = {0.36f, 0.24f, 0.14f},
             .brows = {0.33f, 0.3f, 0.28f},
             .nose = 1.15f,
             .frown = -0.3f,
             .stubble = 0.2f,
             .wrinkles = 0.7f},
    .hair = {.style = Hairstyle::Receding, .color = {0.66f, 0.65f, 0.63f}, .moustache = true},
    .jacket = {.color = {0.56f, 0.53f, 0.34f}, .hem = 0.85f, .openAtNeck = 42, .buttons = true},
    .shirt = {0.82f, 0.78f, 0.68f},
    .trousers = {0.3f, 0.27f, 0.25f},
    .shoes = {0.24f, 0.17f, 0.13f},
};

// Has the smallest shoulder, chest, waist and limb factors of the cast, and is alone in setting
// bust and make-up. The frown is negative, as it is for Mirza.
constexpr Look Lejla{
    .name = "Lejla",
    .physique = {.shoulders = 0.86f, .chest = 0.84f, .waist = 0.78f, .hips = 1.01f, .limbs = 0.85f, .bust = 0.032f},
    .face = {.skin = {0.91f, 0.73f, 0.62f},
             .iris = {0.3f, 0.42f, 0.22f},
             .brows = {0.27f, 0.16f, 0.11f},
             .jaw = 0.88f,
             .nose = 0.78f,
             .frown = -0.2f,
             .makeUp = 1},
    .hair = {.style = Hairstyle::Ponytail, .color = {0.5f, 0.26f, 0.15f}},
    .jacket = {.color = {0.22f, 0.56f, 0.58f}, .hem = 0.84f, .openAtNeck = 36, .buttons = true},
    .shirt = {0.88f, 0.85f, 0.8f},
    .trousers = {0.19f, 0.2f, 0.27f},
    .shoes = {0.42f, 0.27f, 0.17f},
    .bootTop = 0.38f,
    .gear = {.scarf = Rgb{0.9f, 0.82f, 0.66f}},
};

// From here on `name` differs from the constant, so a lookup by name needs the string. The hair
// gives no style, as with all who wear headgear here; only its colour is set.
constexpr Look Guard{
    .name = "Strazar",
    .physique = {.shoulders = 1.03f, .chest = 1.03f, .waist = 1.02f, .limbs = 1.03f},
    .face = {.skin = {0.82f, 0.64f, 0.53f},
             .iris = {0.3f, 0.36f, 0.42f},
             .brows = {0.16f, 0.13f, 0.11f},
             .jaw = 1.08f,
             .frown = 0.8f,
             .stubble = 0.25f},
    .hair = {.color = {0.22f, 0.18f, 0.15f}},
    .headgear = Headgear::PatrolCap,
    .jacket = {.color = {0.42f, 0.46f, 0.5f}, .hem = 0.87f, .buttons = true},
    .shirt = BlackLeather,
    .trousers = {0.22f, 0.24f, 0.27f},
    .shoes = BlackLeather,
    .bootTop = 0.27f,
    .gear = {.belt = BlackLeather, .armband = Rgb{0.92f, 0.78f, 0.25f}},
};

// Slighter than Guard in every factor of the physique. The jacket sets neither buttons nor an
// opening at the neck, and the mask and satchel appear on no other look.
constexpr Look Hunter{
    .name = "Lovac",
    .physique = {.shoulders = 0.96f, .chest = 0.93f, .waist = 0.88f, .hips = 0.95f, .limbs = 0.92f},
    .face = {.skin = {0.78f, 0.61f, 0.49f},
             .iris = {0.62f, 0.48f, 0.16f},
             .brows = {0.12f, 0.1f, 0.09f},
             .jaw = 0.95f,
             .nose = 0.9f,
             .frown = 1},
    .hair = {.color = {0.14f, 0.12f, 0.11f}},
    .headgear = Headgear::Hood,
    .jacket = {.color = {0.34f, 0.44f, 0.27f}, .hem = 0.84f},
    .shirt = BlackLeather,
    .trousers = {0.33f, 0.29f, 0.22f},
    .shoes = {0.25f, 0.19f, 0.14f},
    .bootTop = 0.4f,
    .gear = {.mask = Rgb{0.45f, 0.12f, 0.1f}, .satchel = BrownLeather, .gloves = BrownLeather},
};

// Has the largest factor of the cast in each of the five physique fields it sets. It is the only
// look that sets a sleeve and the only one that leaves the hem at its default.
constexpr Look Heavy{
    .name = "Teski",
    .physique = {.shoulders = 1.27f, .chest = 1.3f, .waist = 1.34f, .hips = 1.17f, .limbs = 1.3f},
    .face = {.skin = {0.8f, 0.59f, 0.48f},
             .iris = {0.25f, 0.18f, 0.12f},
             .brows = {0.15f, 0.11f, 0.09f},
             .jaw = 1.2f,
             .nose = 1.2f,
             .frown = 1,
             .stubble = 1,
             .wrinkles = 0.3f},
    .hair = {.color = {0.17f, 0.13f, 0.11f}, .moustache = true},
    .headgear = Headgear::Helmet,
    .jacket = {.color = {0.58f, 0.42f, 0.22f}, .sleeve = 0.34f},
    .shirt = BlackLeather,
    .trousers = {0.24f, 0.24f, 0.23f},
    .shoes = BlackLeather,
    .bootTop = 0.28f,
    .gear = {.vest = Rgb{0.24f, 0.25f, 0.27f}, .shoulderPads = Rgb{0.36f, 0.37f, 0.39f}, .gloves = BlackLeather},
};

// Has the lowest hem and the highest boot top of the cast, 0.55 and 0.42. The eye patch is unique
// to this look, while the scar is shared with Orvan.
constexpr Look Commander{
    .name = "Komandant",
    .physique = {.shoulders = 1.1f, .chest = 1.08f, .waist = 1.03f, .hips = 1.02f, .limbs = 1.05f},
    .face = {.skin = {0.8f, 0.66f, 0.58f},
             .iris = {0.5f, 0.6f, 0.68f},
             .brows = {0.42f, 0.41f, 0.4f},
             .jaw = 1.1f,
             .nose = 1.1f,
             .frown = 1,
             .stubble = 0.3f,
             .wrinkles = 1,
             .scar = true,
             .eyePatch = true},
    .hair = {.color = {0.72f, 0.72f, 0.72f}},
    .headgear = Headgear::PeakedCap,
    .jacket = {.color = {0.4f, 0.16f, 0.19f}, .hem = 0.55f, .openAtNeck = 40, .buttons = true},
    .shirt = BlackLeather,
    .trousers = {0.17f, 0.17f, 0.19f},
    .shoes = BlackLeather,
    .bootTop = 0.42f,
    .gear = {.belt = BrownLeather, .epaulettes = Rgb{0.85f, 0.68f, 0.25f}, .gloves = BlackLeather},
};

// A look defined above reaches callers only once it is listed here. The array's size follows from
// the list, and its order is the order that Cast returns.
constexpr std::array Everyone{Orvan, Mirza, Lejla, Guard, Hunter, Heavy, Commander};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run and callers
// need not copy it.
std::span<const Look> Cast() {
    return Everyone;
}

}  // namespace mt::assets::people
